#include "loaders/TLogoImage.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr quint32 kWhite = 0xFFFFFF;

quint32 colorOf(QRgb rgb)
{
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}

QRgb rgbOf(quint32 color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

TLogoImage::TLogoImage(QObject* owner) : QObject(owner)
{
}

bool TLogoImage::ensureSize(int width, int height)
{
    if (width <= fPicture.width() && height <= fPicture.height())
        return true;
    QImage grown(std::max(width, fPicture.width()), std::max(height, fPicture.height()), QImage::Format_RGB32);
    if (grown.isNull())
        return false;
    grown.fill(Qt::white);
    if (!fPicture.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, fPicture);
    }
    fPicture = std::move(grown);
    return true;
}

bool TLogoImage::loadFromFile(const QString& fileName, QString& error)
{
    // Our words with the file's name, the reason on the next line (the reader's own
    // where it gives one).
    const auto refused = [&error, &fileName](const QString& reason) {
        error = QStringLiteral("Картината не може да бъде прочетена: ") + QDir::toNativeSeparators(fileName) +
            QStringLiteral("\r\n") + reason;
        return false;
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf"))
        return refused(
            QStringLiteral("Файловете WMF и EMF не се поддържат; запишете логото като BMP, PNG, JPEG или ICO."));
    QImageReader reader(fileName);
    const QImage loaded = reader.read();
    if (loaded.isNull())
        return refused(reader.errorString());
    if (!ensureSize(loaded.width(), loaded.height()))
        return refused(QStringLiteral("Картината е твърде голяма."));
    QPainter painter(&fPicture);
    painter.fillRect(QRect(0, 0, loaded.width(), loaded.height()), Qt::white); // transparent parts read white
    painter.drawImage(0, 0, loaded);
    return true;
}

quint32 TLogoImage::pixel(int x, int y) const
{
    if (!fPicture.valid(x, y))
        return kWhite;
    return colorOf(fPicture.pixel(x, y));
}

void TLogoImage::setPixel(int x, int y, quint32 color)
{
    if (fPicture.valid(x, y))
        fPicture.setPixel(x, y, rgbOf(color));
}
