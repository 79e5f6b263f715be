#pragma once
// The picture a logo is converted in: a drawing surface of 24-bit colours with red
// in the lowest byte (0xFFFFFF white, 0 black), as the logo conversion reads and
// writes them. It has no window; a view may follow `changed`.
#include <QImage>
#include <QObject>
#include <QString>

class TLogoImage : public QObject {
    Q_OBJECT
public:
    explicit TLogoImage(QObject* owner = nullptr);

    // Draws the picture file onto the surface from its top left corner; the surface
    // grows to hold it. BMP, PNG, JPEG and ICO files are read; false with `error`
    // set for any other file and for one that cannot be decoded.
    bool loadFromFile(const QString& fileName, QString& error);

    // Pixels outside the surface read white.
    quint32 pixel(int x, int y) const;
    void setPixel(int x, int y, quint32 color);
    // The surface becomes empty (no pixels; every pixel reads white).
    void clear() { fPicture = QImage(); }
    // Makes the surface at least this large (new pixels white); false when it cannot be had.
    bool ensureSize(int width, int height);
    const QImage& Picture() const { return fPicture; }

    void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    QImage fPicture;
};
