#pragma once
// The printer's graphic logo (page jvpg_04_Logo): 96 dot rows read and written
// with command 115 as hexadecimal text, a picture file converted to black and white
// dots (grey values, then error diffusion), and the shown logo saved as BMP or JPEG.
#include "loaders/TLogoImage.h"
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>
#include <functional>
#include <vector>

// Bytes of one logo row of a model (by its TDEVICE_MODEL code); 0 for a model the
// tool does not serve. The one list of the logo widths.
int quillon_LogoRowBytes(int modelCode);

class TQuillon_Logo {
public:
    static constexpr int kRows = 96;
    static constexpr int kPictureWidth = 576; // img_BUL_LOGO
    static constexpr int kPictureHeight = 199;
    // The Part's working grid covers 432 columns; a wider row is converted whole.
    static constexpr int kConvertColumns = 432;

    explicit TQuillon_Logo(TQuillon_Exchange& io);

    TLogoImage img_BUL_LOGO;
    QString fLast_LogoFile;
    // The gauge gau_: position of maximum, and whether it shows.
    std::function<void(int position, int maximum)> onProgress;

    int rowBytes() const;
    void clear_LogoImage();
    bool read_LogoFromPrinter();
    bool load_LogoFromFile(const QString& fileName);
    bool convert_LogoToGrayScale();
    bool write_LogoToPrinter();
    // The name as saved (".jpg" added when it names neither pattern); empty on failure.
    QString save_LogoToFile(const QString& chosenName);
    bool save_LogoAsJpeg(const QString& fileName) const;
    // Dots of one row as the hexadecimal text command 115 takes.
    QString rowHex(int row) const;

private:
    void progress(int position);

    TQuillon_Exchange& io_;
};
