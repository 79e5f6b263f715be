#include "loaders/TLogoDots.h"

#include "loaders/TLogoImage.h"

#include <algorithm>
#include <cmath>

int TLogoDots::gray(std::uint32_t color)
{
    const double red = color & 0xFF;
    const double green = (color >> 8) & 0xFF;
    const double blue = (color >> 16) & 0xFF;
    return int(std::nearbyint(0.114 * red + 0.587 * green + 0.299 * blue)); // the default mode rounds halves to even
}

std::vector<int> TLogoDots::grayGrid(const TLogoImage& image)
{
    std::vector<int> grid(std::size_t(kRows) * kColumns);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            grid[std::size_t(y) * kColumns + x] = gray(image.pixel(x, y));
    return grid;
}

void TLogoDots::diffuse(std::vector<int>& grid, int columns)
{
    const auto at = [&grid, columns](int x, int y) -> int& { return grid[std::size_t(y) * columns + x]; };
    const int rows = int(grid.size() / std::size_t(columns));
    for (int y = 0; y < rows - 1; ++y) {
        for (int x = 1; x < columns - 1; ++x) {
            const int v = at(x, y);
            // A light value passes its shortfall from white on, a dark one its excess over black.
            const int e = v > 128 ? std::max(255 - v, 0) : std::max(v, 0);
            const int sign = v > 128 ? -1 : 1;
            at(x + 1, y) += sign * (e / 2);
            at(x, y + 1) += sign * (e / 4);
            at(x + 1, y + 1) += sign * (e / 8);
            at(x - 1, y + 1) += sign * (e / 8);
            at(x, y) = v > 128 ? 255 : 0;
        }
    }
}

void TLogoDots::paint(const std::vector<int>& grid, int lastColumn, int lastRow, TLogoImage& image)
{
    const int rows = std::min(lastRow, kRows - 1);
    const int columns = std::min(lastColumn, kColumns - 1);
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x)
            image.setPixel(x, y, grid[std::size_t(y) * kColumns + x] > 128 ? 0xFFFFFF : 0);
}

QString TLogoDots::rowHex(const TLogoImage& image, int row, int rowBytes)
{
    static const char digits[] = "0123456789abcdef";
    QString hex;
    hex.reserve(rowBytes * 2);
    for (int k = 0; k < rowBytes; ++k) {
        int byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const auto color = std::int32_t(image.pixel(8 * k + bit, row));
            if (color <= 0x808080)
                byte |= 0x80 >> bit;
        }
        hex += QLatin1Char(digits[byte >> 4]);
        hex += QLatin1Char(digits[byte & 0x0F]);
    }
    return hex;
}
