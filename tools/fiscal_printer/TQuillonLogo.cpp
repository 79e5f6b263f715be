#include "tools/fiscal_printer/TQuillonLogo.h"

#include "tools/common/TLongWork.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include "loaders/TLogoDots.h"
#include "shell/ModelTraits.h"
#include "shell/Tdm.h"

#include <QFile>
#include <QImageWriter>
#include <algorithm>

namespace command = quillon::command;

int quillon_LogoRowBytes(int modelCode)
{
    return modelTraits(modelCode).logoRowBytes;
}

namespace {

constexpr quint32 kBlack = 0;
constexpr quint32 kWhite = 0xFFFFFF;

int hexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

TQuillonLogo::TQuillonLogo(TQuillonContext& context) : TQuillonLogic(context)
{
    clear_LogoImage();
}

int TQuillonLogo::rowBytes() const
{
    return quillon_LogoRowBytes(int(c.dm.settings().Model));
}

void TQuillonLogo::enable(bool on)
{
    c.logo.enable(on);
    repaint();
}

void TQuillonLogo::clear_LogoImage()
{
    img_BUL_LOGO.clear();
    img_BUL_LOGO.ensureSize(kPictureWidth, kPictureHeight);
    img_BUL_LOGO.refresh();
}

bool TQuillonLogo::read_LogoFromPrinter()
{
    const int bytes = rowBytes();
    bool result = true;
    // The rows drawn and the gauge shown when the work shows what it has, not row by row.
    TLongWork::Run run(c.work, kRows);
    const QMetaObject::Connection drawn =
        QObject::connect(&c.work, &TLongWork::showing, [this] { img_BUL_LOGO.refresh(); });
    for (int row = 0; row < kRows; ++row) {
        if (run.next()) {
            result = false; // the tool is going: the rest is not asked for
            break;
        }
        if (!raw(command::kLogoRow, QStringLiteral("R") + QString::number(row))) {
            alert_Error();
            result = false; // the rows read so far stay drawn
            break;
        }
        // Pairs of digits, first byte first; missing or bad digits read as white dots.
        const QString hex = output();
        for (int k = 0; k < bytes; ++k) {
            const bool present = 2 * k + 1 < hex.size();
            const int high = present ? hexDigit(hex[2 * k]) : -1;
            const int low = present ? hexDigit(hex[2 * k + 1]) : -1;
            const int byte = high < 0 || low < 0 ? 0 : high * 16 + low;
            for (int bit = 0; bit < 8; ++bit)
                img_BUL_LOGO.setPixel(8 * k + bit, row, (byte & (0x80 >> bit)) ? kBlack : kWhite);
        }
        run.step();
    }
    QObject::disconnect(drawn);
    img_BUL_LOGO.refresh();
    return result;
}

void TQuillonLogo::bbtn_BUL_73HClick()
{
    enable(false);
    clear_LogoImage();
    read_LogoFromPrinter();
    enable(true);
    if (c.host.refresh_PRINTER)
        c.host.refresh_PRINTER(false);
}

void TQuillonLogo::bbtn_BUL_73H_2Click()
{
    enable(false);
    state().fLast_LogoFile.clear();
    const QString file = chooseOpenPicture ? chooseOpenPicture() : QString();
    if (!file.isEmpty())
        load_LogoFromFile(file);
    enable(true);
}

bool TQuillonLogo::load_LogoFromFile(const QString& fileName)
{
    state().fLast_LogoFile.clear();
    clear_LogoImage();
    QString error;
    if (!img_BUL_LOGO.loadFromFile(fileName, error)) {
        alert(error);
        return false;
    }
    state().fLast_LogoFile = fileName;
    img_BUL_LOGO.refresh();
    repaint();
    return true;
}

// Grey values with the devices' weights (0.114 red, 0.587 green, 0.299 blue, as the
// loaders convert), error diffusion, then black and white dots. The whole row is
// converted, also the columns beyond the first 432 of a 576-dot row.
bool TQuillonLogo::convert_LogoToGrayScale()
{
    try {
        const int columns = std::max(kConvertColumns, rowBytes() * 8);
        const auto at = [columns](int x, int y) { return std::size_t(y) * std::size_t(columns) + std::size_t(x); };
        std::vector<int> grid(std::size_t(kRows) * std::size_t(columns));
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < columns; ++x)
                grid[at(x, y)] = TLogoDots::gray(img_BUL_LOGO.pixel(x, y));
        TLogoDots::diffuse(grid, columns);
        if (!img_BUL_LOGO.ensureSize(columns, kRows))
            return false;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < columns; ++x)
                img_BUL_LOGO.setPixel(x, y, grid[at(x, y)] > 128 ? kWhite : kBlack);
        img_BUL_LOGO.refresh();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TQuillonLogo::rowHex(int row) const
{
    return TLogoDots::rowHex(img_BUL_LOGO, row, rowBytes());
}

bool TQuillonLogo::write_LogoToPrinter()
{
    if (rowBytes() <= 0 || !convert_LogoToGrayScale()) {
        alert(QStringLiteral("Програмата не успява да конвертира картинката към степени на сивото. "
                             "Използвайте друг файл!"));
        return false;
    }
    repaint();
    bool result = true;
    TLongWork::Run run(c.work, kRows);
    for (int row = 0; row < kRows; ++row) {
        if (run.next()) {
            result = false; // the tool is going: the rest is not asked for
            break;
        }
        // A row counts as accepted only when the printer answers with an empty text.
        if (!raw(command::kLogoRow, QString::number(row) + QLatin1Char(',') + rowHex(row))) {
            alert_Error();
            result = false;
            break;
        }
        if (!output().isEmpty()) {
            // The exchange itself went through, so the error container holds no error to show.
            alert(QStringLiteral("Принтерът не прие ред ") + QString::number(row) +
                  QStringLiteral(" на логото (отговор: \"") + output() + QStringLiteral("\")."));
            result = false;
            break;
        }
        run.step();
    }
    return result;
}

void TQuillonLogo::btn_SAVE_CURRENT_LOGOClick()
{
    enable(false);
    write_LogoToPrinter();
    enable(true);
}

bool TQuillonLogo::save_LogoAsJpeg(const QString& fileName) const
{
    QImageWriter writer(fileName, "jpeg");
    return writer.write(img_BUL_LOGO.Picture());
}

void TQuillonLogo::btn_SAVE_LOGOTOFILEClick()
{
    enable(false);
    const QString chosen = chooseSavePicture ? chooseSavePicture() : QString();
    const QString file = chosen.isEmpty() ? QString() : save_LogoToFile(chosen);
    if (!file.isEmpty() && QFile::exists(file) &&
        question(QStringLiteral("Желаете ли да програмата да отвори записания файл в редактора за картинки?\r\n") +
                     QStringLiteral("(този който е по подразбиране за Вашия компютър)"),
                 false) &&
        openInEditor)
        openInEditor(file);
    enable(true);
}

QString TQuillonLogo::save_LogoToFile(const QString& chosenName)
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
        alert(QStringLiteral("Файлът не може да бъде записан: ") + name);
        return QString();
    }
    return name;
}
