#include "tools/fiscal_printer/TQuillon_Logo.h"

#include "loaders/TLogoDots.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "tools/common/TToolMessages.h"

#include <QImageWriter>
#include <algorithm>
#include <exception>

int quillon_LogoRowBytes(int modelCode)
{
    switch (modelCode) {
    case 55: // KC-49
    case 57: // KC-47
    case 58: // KE-71F
    case 59: // KE-72F
    case 70: // KC-45
        return 72;
    case 56: // KC-44
        return 50;
    case 60: // KD-61
        return 48;
    default:
        return 0;
    }
}

namespace {

constexpr quint32 kBlack = 0;
constexpr quint32 kWhite = 0xFFFFFF;

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

TQuillon_Logo::TQuillon_Logo(TQuillon_Exchange& io) : io_(io)
{
    clear_LogoImage();
}

int TQuillon_Logo::rowBytes() const
{
    return quillon_LogoRowBytes(int(io_.dm().settings().Model));
}

void TQuillon_Logo::clear_LogoImage()
{
    img_BUL_LOGO.clear();
    img_BUL_LOGO.ensureSize(kPictureWidth, kPictureHeight);
    img_BUL_LOGO.refresh();
}

void TQuillon_Logo::progress(int position)
{
    if (onProgress)
        onProgress(position, 100);
}

bool TQuillon_Logo::read_LogoFromPrinter()
{
    const int bytes = rowBytes();
    bool result = true;
    progress(0);
    for (int row = 0; row < kRows; ++row) {
        progress(row + 1);
        if (!io_.raw(115, QStringLiteral("R") + QString::number(row))) {
            io_.alert_ErrorMessage();
            result = false;
            break;
        }
        // The row's bytes as pairs of digits; missing or bad digits read as white dots.
        const QString hex = io_.output();
        for (int k = 0; k < bytes; ++k) {
            const int high = 2 * k + 1 < hex.size() ? hexDigit(hex[2 * k]) : -1;
            const int low = 2 * k + 1 < hex.size() ? hexDigit(hex[2 * k + 1]) : -1;
            const int byte = high < 0 || low < 0 ? 0 : high * 16 + low;
            for (int bit = 0; bit < 8; ++bit)
                img_BUL_LOGO.setPixel(8 * k + bit, row, (byte & (0x80 >> bit)) ? kBlack : kWhite);
        }
        img_BUL_LOGO.refresh();
        io_.repaint();
    }
    progress(0);
    return result;
}

bool TQuillon_Logo::load_LogoFromFile(const QString& fileName)
{
    fLast_LogoFile.clear();
    clear_LogoImage();
    QString error;
    if (!img_BUL_LOGO.loadFromFile(fileName, error)) {
        io_.messages().alert(error);
        return false;
    }
    fLast_LogoFile = fileName;
    img_BUL_LOGO.refresh();
    return true;
}

// Grey values with the devices' weights (0.114 red, 0.587 green, 0.299 blue), error
// diffusion, then black and white dots. The whole row is converted, also the columns
// beyond the first 432 of a 576-dot row.
bool TQuillon_Logo::convert_LogoToGrayScale()
{
    try {
        const int columns = std::max(kConvertColumns, rowBytes() * 8);
        std::vector<int> grid(std::size_t(kRows) * std::size_t(columns));
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < columns; ++x)
                grid[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = TLogoDots::gray(img_BUL_LOGO.pixel(x, y));
        TLogoDots::diffuse(grid, columns);
        if (!img_BUL_LOGO.ensureSize(columns, kRows))
            return false;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < columns; ++x)
                img_BUL_LOGO.setPixel(x, y,
                                      grid[std::size_t(y) * std::size_t(columns) + std::size_t(x)] > 128 ? kWhite
                                                                                                          : kBlack);
        img_BUL_LOGO.refresh();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TQuillon_Logo::rowHex(int row) const
{
    return TLogoDots::rowHex(img_BUL_LOGO, row, rowBytes());
}

bool TQuillon_Logo::write_LogoToPrinter()
{
    if (rowBytes() <= 0 || !convert_LogoToGrayScale()) {
        io_.messages().alert(QStringLiteral("Програмата не успява да конвертира картинката към степени на сивото. "
                                            "Използвайте друг файл!"));
        return false;
    }
    bool result = true;
    progress(0);
    for (int row = 0; row < kRows; ++row) {
        progress(row + 1);
        if (!io_.raw(115, QString::number(row) + QLatin1Char(',') + rowHex(row)) || !io_.output().isEmpty()) {
            io_.alert_ErrorMessage();
            result = false;
            break;
        }
        io_.repaint();
    }
    progress(0);
    return result;
}

bool TQuillon_Logo::save_LogoAsJpeg(const QString& fileName) const
{
    QImageWriter writer(fileName, "jpeg");
    return writer.write(img_BUL_LOGO.Picture());
}

QString TQuillon_Logo::save_LogoToFile(const QString& chosenName)
{
    QString name = chosenName;
    if (!name.contains(QLatin1String(".bmp")) && !name.contains(QLatin1String(".jpg")))
        name += QStringLiteral(".jpg");
    bool ok = false;
    if (name.contains(QLatin1String(".bmp"))) {
        QImageWriter writer(name, "bmp");
        ok = writer.write(img_BUL_LOGO.Picture());
    } else {
        ok = save_LogoAsJpeg(name);
    }
    if (!ok) {
        io_.messages().alert(QStringLiteral("Файлът не може да бъде записан: ") + name);
        return QString();
    }
    return name;
}
