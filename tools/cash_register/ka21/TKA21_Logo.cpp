/*
 * Turns a picture into numbered rows of hexadecimal digits, writes them line by line to the
 * device's logo table, and reads that table back into an image. On the way out sendLogo loads the
 * file, prepare_LogoRows makes the row texts, the user confirms, logoLines puts the header in
 * front and writeLogo sends each line. On the way in btnReadLogoClick fetches the rows one at a
 * time and drawRow paints their dots. Both transfers go through the shared TLongWork, so they
 * begin only when a run is granted and stop when its next() returns true.
 */
#include "tools/cash_register/ka21/TKA21_Logo.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"
#include "tools/common/TToolMessages.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Gives -1 for anything but a hexadecimal digit. That includes the null QChar drawRow passes when
// a row's text is too short.
int hexValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

bool TKA21_Logo::isBlack(QRgb pixel)
{
    // A picture of any depth is judged by its brightness: in a two-colour picture
    // exactly the black dots count.
    return qAlpha(pixel) >= 128 && qGray(pixel) < 128;
}

QStringList TKA21_Logo::prepare_LogoRows(const QImage& picture, bool& dark)
{
    dark = false;
    // The 32-bit format is what lets the loop below read a scan line as an array of QRgb, whatever
    // depth the file had.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int height = std::clamp(img.height(), kMinRows, kMaxRows);
    // Four dots make a digit, so one to three dots left over at the right edge are dropped: a
    // width of 203 gives 50 digits.
    const int digits = img.width() / 4;
    QStringList lines;
    lines.reserve(height);
    for (int y = 0; y < height; ++y) {
        // Rows below the picture's bottom edge skip the loop and stay all zeros, which is white.
        QString row(digits, QLatin1Char('0'));
        int full = 0;
        if (y < img.height()) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int d = 0; d < digits; ++d) {
                int v = 0;
                for (int b = 0; b < 4; ++b)
                    v = (v << 1) | (isBlack(line[4 * d + b]) ? 1 : 0);
                row[d] = QLatin1Char(kHex[v]);
                full += v == 15;
            }
        }
        // Only digits with all four dots black count. 63 of them make 252 and set the flag, 62
        // make 248 and do not.
        if (4 * full >= 250)
            dark = true;
        lines << QString::number(y + 2) + QLatin1Char(';') + row + QLatin1Char(';');
    }
    return lines;
}

QStringList TKA21_Logo::logoLines(const QStringList& rowLines)
{
    const int n = int(rowLines.size());
    // Only whole blocks of eight rows are sent: of 100 rows the last 4 are left out and 96 go.
    const int sent = n - n % 8;
    // The header carries the row count less one as four upper-case hexadecimal digits: 96 rows
    // give 005F, 384 give 017F. With fewer than eight rows nothing is sent, and max keeps the
    // number at 0 instead of -1.
    QStringList lines{QStringLiteral("1;303030303030") +
                      QStringLiteral("%1").arg(std::max(sent - 1, 0), 4, 16, QLatin1Char('0')).toUpper() +
                      QString(80, QLatin1Char('F')) + QLatin1Char(';')};
    lines += rowLines.mid(0, sent);
    return lines;
}

bool TKA21_Logo::sendLogo(const QString& picFile)
{
    QImageReader reader(picFile);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        x_.messages().alert(QStringLiteral("Файлът \"%1\" не може да бъде зареден като картина: %2")
                                .arg(picFile, reader.errorString()),
                            crcaption::tallion);
        return false;
    }
    bool dark = false;
    const QStringList rows = prepare_LogoRows(picture, dark);
    if (dark)
        x_.showInfo(QStringLiteral("Логото съдържа много черни пиксели. Може да има деформация на картината при "
                                   "печат."));
    if (!x_.messages().question(QStringLiteral("Сигурни ли сте, че искате да заредите логото?"), false,
                                crcaption::logoAttention))
        return false;
    if (!writeLogo(logoLines(rows)))
        return false;
    x_.showInfo(QStringLiteral("Новото лого е заредено. Рестартирайте устройството!"));
    return true;
}

bool TKA21_Logo::writeLogo(const QStringList& lines)
{
    TLongWork::Run run(work_, int(lines.size()));
    if (!run)
        return false;
    work_.setDone(1);
    for (const QString& line : lines) {
        // Stopping here takes back nothing: the lines sent before stay written.
        if (run.next())
            return false;
        const TToolReply reply = x_.table(QChar(ka21codec::kWriteMark) + QStringLiteral("70;") + line);
        // The first line that fails either test ends the transfer, so true means each line was
        // answered with a D.
        if (!x_.StatusUpdate(reply) || !reply.answer.startsWith(QLatin1Char('D')))
            return false;
        run.step();
    }
    return true;
}

void TKA21_Logo::drawRow(QImage& image, int y, const QString& digits)
{
    if (y < 0 || y >= image.height())
        return;
    for (int b = 0; b < kRowDigits / 2; ++b) {
        const int hi = hexValue((2 * b < digits.size() ? digits.at(2 * b) : QChar()));
        const int lo = hexValue((2 * b + 1 < digits.size() ? digits.at(2 * b + 1) : QChar()));
        const int byte = hi < 0 || lo < 0 ? 0 : (hi << 4) | lo; // a missing pair is white
        for (int bit = 7; bit >= 0; --bit) {
            // Bit 7 is the leftmost dot of its byte. With b = 1 the digits 80 blacken x = 8 and
            // whiten 9 to 15.
            const int x = 8 * b + (7 - bit);
            if (x < image.width())
                image.setPixel(x, y, (byte >> bit) & 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

bool TKA21_Logo::btnReadLogoClick(QImage& image)
{
    TLongWork::Run run(work_, kLastReadRow);
    if (!run)
        return false;
    try {
        // Row r is painted at y = r, so the last row, 340, needs a height of 341. Growing keeps
        // the old dots at their coordinates, without scaling.
        if (image.width() < kImageWidth || image.height() <= kLastReadRow) {
            QImage grown(kImageWidth, kLastReadRow + 1, QImage::Format_RGB32);
            grown.fill(Qt::white);
            if (!image.isNull())
                for (int y = 0; y < std::min(image.height(), grown.height()); ++y)
                    for (int x = 0; x < std::min(image.width(), grown.width()); ++x)
                        grown.setPixel(x, y, image.pixel(x, y));
            image = grown;
        }
        const QString allWhite(kRowDigits, QLatin1Char('F'));
        for (int r = kFirstReadRow; r <= kLastReadRow; ++r) {
            if (run.next())
                return false;
            QStringList f;
            const bool read = x_.readRow(ka21table::kLogo, r, f);
            // Only a lost link ends the reading. After another failure the row keeps its dots and
            // the loop goes on.
            if (!read && x_.last().linkFailed()) {
                // every further row would wait its time-out in vain
                x_.tellLinkLost(QStringLiteral("Четенето на логото е прекъснато при ред %1: %2")
                                                     .arg(r)
                                                     .arg(x_.lastFailure()));
                return false;
            }
            if (read && f.value(2) != allWhite)
                drawRow(image, r, f.value(2));
            // Progress is the row number itself, matching the total of kLastReadRow given to the
            // run.
            run.setDone(r);
            // The pause adds up: 339 rows at 20 ms make nearly 7 seconds.
            x_.dm().misc_().sleep_ForMSec(20);
        }
        return true;
    } catch (const std::exception& e) {
        x_.messages().plainMessage(QStringLiteral("btnReadLogoClick: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
