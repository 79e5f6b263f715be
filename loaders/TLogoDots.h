#pragma once
// The device's logo: 96 rows of 576 dots. The conversion of a picture into dots
// (gray scale, then error diffusion) and the rows the device is sent, as plain
// functions over colours and a grid of values.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class TLogoImage;

class TLogoDots {
public:
    static constexpr int kRows = 96;
    static constexpr int kColumns = 576;
    static constexpr int kRowBytes = kColumns / 8;

    // Gray of a colour (red in the lowest byte): 0.114 red + 0.587 green + 0.299 blue,
    // rounded half to even. The red and blue weights are the reverse of the usual
    // luma weights; the devices' logos have always been converted this way.
    static int gray(std::uint32_t color);

    // The gray values of the logo area of the picture, row by row.
    static std::vector<int> grayGrid(const TLogoImage& image);

    // Error diffusion over rows 0..94 and columns 1..574: every processed value
    // becomes 0 or 255; the others keep their gray.
    static void diffuse(std::vector<int>& grid) { diffuse(grid, kColumns); }
    // The same over a grid of `columns` columns a row (columns 1..columns - 2).
    static void diffuse(std::vector<int>& grid, int columns);

    // Paints rows 0..lastRow and columns 0..lastColumn (bounded by the grid) white
    // where the value is above 128 and black elsewhere.
    static void paint(const std::vector<int>& grid, int lastColumn, int lastRow, TLogoImage& image);

    // One row as the device takes it: 72 bytes (or rowBytes), leftmost dot in bit 7, as
    // lower-case hexadecimal digits. A pixel is a dot when its colour is at most 0x808080.
    static QString rowHex(const TLogoImage& image, int row, int rowBytes = kRowBytes);
};
