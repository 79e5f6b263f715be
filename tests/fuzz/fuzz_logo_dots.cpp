// The logo conversion of a picture of any size, as the logo loader runs it: the
// logo area cleared white, the picture drawn from its top left corner, converted
// into black and white dots and read out as the device's rows. The first bytes
// give the picture's width (1..1400) and height (1..320) and the loader's last
// column and row (any, also past the logo area); the rest are its pixels' red,
// green, blue and alpha, repeated as far as needed.
#include "loaders/TLogoDots.h"
#include "loaders/TLogoImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

int word(const uint8_t* data)
{
    return (int(data[0]) << 8) | data[1];
}

const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    return dir;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    constexpr std::size_t header = 8;
    if (size < header)
        return 0;
    const int width = 1 + word(data) % 1400;
    const int height = 1 + word(data + 2) % 320;
    const int lastColumn = word(data + 4) % 1200 - 100;
    const int lastRow = word(data + 6) % 300 - 50;
    QImage picture(width, height, QImage::Format_ARGB32);
    const std::size_t colours = size - header;
    const auto byteAt = [&](std::size_t i) { return colours ? data[header + i % colours] : data[i % header]; };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (std::size_t(y) * width + x) * 4; // red, green, blue, alpha
            line[x] = qRgba(byteAt(at), byteAt(at + 1), byteAt(at + 2), byteAt(at + 3));
        }
    }
    const QString file = folder().filePath(QStringLiteral("logo.png"));
    if (!picture.save(file, "PNG", 100)) // stored, not compressed: quick
        __builtin_trap();

    TLogoImage image;
    if (image.ensureSize(lastColumn + 1, lastRow + 1)) {
        for (int y = 0; y <= lastRow; ++y)
            for (int x = 0; x <= lastColumn; ++x)
                image.setPixel(x, y, 0xFFFFFF);
    }
    QString error;
    if (!image.loadFromFile(file, error))
        __builtin_trap(); // a picture of these sizes must load

    std::vector<int> grid = TLogoDots::grayGrid(image);
    if (grid.size() != std::size_t(TLogoDots::kRows) * TLogoDots::kColumns)
        __builtin_trap();
    TLogoDots::diffuse(grid);
    for (int y = 0; y < TLogoDots::kRows - 1; ++y)
        for (int x = 1; x < TLogoDots::kColumns - 1; ++x) {
            const int v = grid[std::size_t(y) * TLogoDots::kColumns + x];
            if (v != 0 && v != 255)
                __builtin_trap(); // a processed dot is neither black nor white
        }
    TLogoDots::paint(grid, lastColumn, lastRow, image);

    for (int row = 0; row < TLogoDots::kRows; ++row) {
        const QString hex = TLogoDots::rowHex(image, row);
        if (hex.size() != TLogoDots::kRowBytes * 2)
            __builtin_trap();
        for (int k = 0; k < hex.size(); ++k) {
            if (!isHexDigit(hex[k]))
                __builtin_trap();
        }
        // a painted dot is black exactly where its bit is set
        if (row > lastRow)
            continue;
        for (int x = 0; x <= std::min(lastColumn, TLogoDots::kColumns - 1); ++x) {
            const int nibble = QStringView(hex).mid(x / 4, 1).toInt(nullptr, 16);
            const bool bit = nibble & (8 >> (x % 4));
            if (bit != (image.pixel(x, row) == 0))
                __builtin_trap();
        }
    }
    return 0;
}
