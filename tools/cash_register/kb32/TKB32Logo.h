#pragma once
// The logo buttons of the receipt-format page of the X-series tool below the form: a
// picture file uploaded byte for byte with command 202 through the checksum upload,
// within 15 minutes for the blocks, and the logo centred by two receipt-format variables.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QByteArray>
#include <functional>

class TKB32Logo : public TKB32Page {
public:
    static constexpr uint16_t kCommand = 202;
    static constexpr quint64 kTimeLimitMs = 900000;
    using TKB32Page::TKB32Page;

    // The milliseconds of a steady clock (the limit's clock); a test may give its own.
    std::function<quint64()> tickCount;
    // The progress bar `pbLogo`: shown with the file's size as its maximum, advanced by
    // the bytes sent, hidden at the end.
    std::function<void(qint64 maximum)> progressStart;
    std::function<void(qint64 bytes)> progressStep;
    std::function<void()> progressEnd;
    // Between two blocks the window gets its turn; true when the tool closes with the
    // program meanwhile: the upload ends there, sending nothing more, and the device keeps
    // its old logo.
    std::function<bool()> pump;

    // bbtnLogoClick after the file was chosen; true when UPDATE was taken.
    bool bbtnLogoClick(const QString& fileName);
    bool uploadData(const QByteArray& data);
    // The device's logo is a Windows bitmap file of at most 576 x 96 dots: the refusal of
    // a file that is none (empty, text, cut short, larger), empty when it may be sent.
    static QString logoFileRefusal(const QByteArray& data);
    static constexpr int kLogoWidth = 576, kLogoHeight = 96;
    static const QString& timeLimitText();

    // btn_CenterLogoClick: HeaderMinLines 0, FooterEmptyLines 8; true when both were written
    // (the form then shows "0" and "8" in its two lists).
    bool btn_CenterLogoClick();
};
