#pragma once
// The printer's graphic logo (page jvpg_04_Logo): 96 dot rows read and written with
// command 115 as hexadecimal text, a picture file turned into black and white dots
// (grey values, then error diffusion), and the shown logo saved as BMP or JPEG. The
// page's buttons and logo option are in TQuillonLogoData; the tool's gauge follows the
// long work of a row-by-row read or write.
#include "loaders/TLogoImage.h"
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <functional>

// Bytes of one logo row of a model (its TDEVICE_MODEL code); 0 for a model the tool
// does not serve. The one list of the logo widths.
int quillon_LogoRowBytes(int modelCode);

class TQuillonLogo : public TQuillonLogic {
public:
    explicit TQuillonLogo(TQuillonContext& context);

    static constexpr int kRows = 96;
    static constexpr int kPictureWidth = 576; // img_BUL_LOGO
    static constexpr int kPictureHeight = 199;
    // The working grid covers at least 432 columns; a wider row is converted whole.
    static constexpr int kConvertColumns = 432;

    // The picture of img_BUL_LOGO; the page shows it after each change.
    TLogoImage img_BUL_LOGO;

    // The page's dialogs OPD_ and SPD_ and the desktop's "open" of a saved file (a test
    // may answer in their place); an empty name is a cancel.
    std::function<QString()> chooseOpenPicture;
    std::function<QString()> chooseSavePicture;
    std::function<void(const QString& file)> openInEditor;

    int rowBytes() const;
    void bbtn_BUL_73HClick();
    // The open dialog, then load_LogoFromFile.
    void bbtn_BUL_73H_2Click();
    void btn_SAVE_CURRENT_LOGOClick();
    // The save dialog, save_LogoToFile, then the offer to open the file.
    void btn_SAVE_LOGOTOFILEClick();

    // The picture file in place of the logo; false (after an alert) when it cannot be read.
    bool load_LogoFromFile(const QString& fileName);
    // Returns the file written (".jpg" added when the name has neither pattern), empty on failure.
    QString save_LogoToFile(const QString& chosenName);

    void clear_LogoImage();
    bool read_LogoFromPrinter();
    bool convert_LogoToGrayScale();
    bool write_LogoToPrinter();
    bool save_LogoAsJpeg(const QString& fileName) const;
    // The dots of one row as the hexadecimal text command 115 takes.
    QString rowHex(int row) const;

private:
    void enable(bool on);
};
