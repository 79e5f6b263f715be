#pragma once
// The status view: one check box per status bit ("chbx_S<byte>_<bit>") and the
// script's progress line (message and progress bar). The main window implements
// it; tests use a view that records what it was given.
#include <QString>

class TStatusView {
public:
    virtual ~TStatusView() = default;
    // Checks or unchecks the box of that bit; false when the view has no such box.
    virtual bool set_StatusBit(int byteIndex, int bitIndex, bool checked) = 0;
    // The progress line: its message, then the bar's maximum (-1: unchanged) and position.
    virtual void show_Progress(const QString& message, int maximum, int position) = 0;
};

// The name of the box of one status bit, as the main window names it.
inline QString statusBitBoxName(int byteIndex, int bitIndex)
{
    return QStringLiteral("chbx_S%1_%2").arg(byteIndex).arg(bitIndex);
}
