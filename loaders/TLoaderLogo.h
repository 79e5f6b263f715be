#pragma once
// Puts a logo picture into a device. For the comma-framed packet format the
// picture is converted into 96 rows of dots and sent row by row with command 115;
// for the TAB-framed one the picture file itself goes to the device by the
// checksum upload with cmd_Upload. Reads device memory back like the firmware loader.
#include "loaders/TLoaderComponent.h"
#include "loaders/TLogoImage.h"

#include <QPointer>

class TLoaderLogo : public TLoaderComponent {
    Q_OBJECT
public:
    explicit TLoaderLogo(QObject* owner = nullptr);

    // Not owned; forgotten by itself when the image is destroyed.
    TLogoImage* Image() const { return fImage; }
    void set_Image(TLogoImage* value) { fImage = value; }

    // The last dot row and column of the logo area; the _Image values never exceed them.
    int height_Max() const { return fHeight_Max; }
    void set_height_Max(int value);
    int width_Max() const { return fWidth_Max; }
    void set_width_Max(int value);
    int height_Image() const { return fHeight_Image; }
    void set_height_Image(int value) { fHeight_Image = std::min(value, fHeight_Max); }
    int width_Image() const { return fWidth_Image; }
    void set_width_Image(int value) { fWidth_Image = std::min(value, fWidth_Max); }

    // Paints the logo area white: 0, or -1 without an Image or on a failure.
    int image_Clear_LOGO();
    // Clears the logo area and draws the picture file into it: 4 when done, -16 file
    // missing, -1 otherwise. The result is also left in the error container.
    int image_LoadFromFile(const QString& FileName);
    // Gray scale and error diffusion in place: 0, or -1.
    int image_Convert_2_GrayScale();
    // A relative FileName is looked for in Folders().LoadFrom. 0 sent, -16 file
    // missing, -1 any other failure.
    int load_FromFile(const QString& FileName);
    // Reads device memory (always with command 121) into FileName inside Folders().SaveTo.
    int save_ToFile(const QString& FileName);

private:
    int load_LogoByRows(const QString& path);
    int send_LogoRows();
    int load_LogoWithChecksum(const QString& path);
    // Clears the logo area and draws the picture into it: `loaded` when done, the
    // clearing's result when that failed, -1 (alerted) when the picture cannot be read.
    int clear_AndLoad(const QString& path, int loaded);

    QPointer<TLogoImage> fImage;
    int fWidth_Image = 0;
    int fHeight_Max = 95;
    int fHeight_Image = 0;
    int fWidth_Max = 575;
};
