#include "loaders/TLoaderLogo.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "loaders/TLogoDots.h"
#include "support/TFDMisc.h"

#include <QFileInfo>

namespace {

constexpr int kLogoRowCommand = 115;
constexpr int kLoaded = 4;

const TLoaderComponent::TLoaderKind kLogo{202, "LogoUploadCommand", ".\\NewLogo", ".\\DeviceLogo", false, true, false};

} // namespace

TLoaderLogo::TLoaderLogo(QObject* owner) : TLoaderComponent(kLogo, owner)
{
}

void TLoaderLogo::set_height_Max(int value)
{
    fHeight_Max = value;
    fHeight_Image = std::min(fHeight_Image, value);
}

void TLoaderLogo::set_width_Max(int value)
{
    fWidth_Max = value;
    fWidth_Image = std::min(fWidth_Image, value);
}

int TLoaderLogo::image_Clear_LOGO()
{
    if (!fImage)
        return rc::GeneralError;
    int result = loader::kOk;
    try {
        if (!fImage->ensureSize(fWidth_Max + 1, fHeight_Max + 1)) {
            result = rc::GeneralError;
        } else {
            for (int y = 0; y <= fHeight_Max; ++y)
                for (int x = 0; x <= fWidth_Max; ++x)
                    fImage->setPixel(x, y, 0xFFFFFF);
        }
    } catch (const std::exception&) {
        result = rc::GeneralError;
    }
    fImage->refresh();
    return result;
}

int TLoaderLogo::clear_AndLoad(const QString& path, int loaded)
{
    const int cleared = image_Clear_LOGO();
    if (cleared != loader::kOk)
        return cleared;
    QString error;
    const bool ok = fImage->loadFromFile(path, error);
    fImage->refresh();
    if (ok)
        return loaded;
    alert(error);
    return rc::GeneralError;
}

int TLoaderLogo::image_LoadFromFile(const QString& FileName)
{
    const QString path = fileIn(fFolders.LoadFrom, FileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return rc::ResourceMissing;
    if (!coreIsComplete() || !fImage)
        return rc::GeneralError;
    int result = rc::GeneralError;
    try {
        result = clear_AndLoad(path, kLoaded);
    } catch (const std::exception&) {
        result = rc::GeneralError;
    }
    set_LastCode(result);
    return result;
}

int TLoaderLogo::image_Convert_2_GrayScale()
{
    if (!fImage)
        return rc::GeneralError;
    try {
        std::vector<int> grid = TLogoDots::grayGrid(*fImage);
        TLogoDots::diffuse(grid);
        TLogoDots::paint(grid, fWidth_Max, fHeight_Max, *fImage);
        fImage->refresh();
        return loader::kOk;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

int TLoaderLogo::load_FromFile(const QString& FileName)
{
    const QString path = fileIn(fFolders.LoadFrom, FileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return rc::ResourceMissing;
    if (!coreIsComplete())
        return rc::GeneralError;
    if (fFiscalDevice->dd().LowLevel().ProtocolType() == protocol_Type1)
        return load_LogoByRows(path);
    return load_LogoWithChecksum(path);
}

int TLoaderLogo::load_LogoByRows(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return rc::ResourceMissing;
    if (!coreIsComplete() || !fImage)
        return rc::GeneralError;
    int result = rc::GeneralError;
    try {
        result = clear_AndLoad(path, loader::kOk);
        if (result == loader::kOk)
            result = image_Convert_2_GrayScale();
        if (result == loader::kOk)
            result = send_LogoRows();
    } catch (const std::exception&) {
        result = rc::GeneralError;
    }
    set_LastCode(result);
    fire_End();
    return result;
}

int TLoaderLogo::send_LogoRows()
{
    try {
        for (int y = 0; y < TLogoDots::kRows; ++y) {
            const QString request = TFDMisc::prepare_InputForSpecialSymbols(QString::number(y) + QLatin1Char(',') +
                                                                            TLogoDots::rowHex(*fImage, y));
            fUploadCommand = kLogoRowCommand;
            if (!exchange(fUploadCommand, request))
                return rc::GeneralError;
        }
        return loader::kOk;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

int TLoaderLogo::load_LogoWithChecksum(const QString& path)
{
    return run_Transfer(path, true, [this] {
        try {
            return upload_WithChecksum();
        } catch (const std::exception& e) {
            alert(QString::fromLocal8Bit(e.what()));
            return rc::GeneralError;
        }
    });
}

int TLoaderLogo::save_ToFile(const QString& FileName)
{
    return run_Transfer(QString(), true, [&] { return read_Back(FileName); });
}
