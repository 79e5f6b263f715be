#pragma once
// "Лого": a black-and-white picture in table 70. Row 1 is a header with the number of
// picture rows, rows 2 and on hold one picture row each as hexadecimal digits, one bit
// per dot (1 black), the leftmost dot the most significant bit of its digit.
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QImage>
#include <QStringList>

class TLongWork;

class TKA21_Logo {
public:
    static constexpr int kMinRows = 96;
    static constexpr int kMaxRows = 384;
    static constexpr int kFirstReadRow = 2;
    static constexpr int kLastReadRow = 340;
    static constexpr int kRowDigits = 96; // 384 dots
    static constexpr int kImageWidth = 384;

    TKA21_Logo(TKA21Access& x, TLongWork& work) : x_(x), work_(work) { }

    // The picture's rows as numbered lines "r;digits;" (r from 2), the height clamped
    // into 96..384 (white rows added at the bottom, rows beyond 384 cut); `dark` when
    // some row has 63 or more all-black digits.
    static QStringList prepare_LogoRows(const QImage& picture, bool& dark);
    // The lines sent: the header, then the first N - N mod 8 row lines.
    static QStringList logoLines(const QStringList& rowLines);
    // Whether a dot counts as black: dark and not transparent (a two-colour picture's black dots).
    static bool isBlack(QRgb pixel);

    // Loads the file, prepares, asks (default No), writes; true when the device took every line.
    bool sendLogo(const QString& picFile);
    bool writeLogo(const QStringList& lines);
    // Reads rows 2 to 340 and paints them into `image` (made 384 wide and 341 high when it
    // is smaller); rows that are all white ("F" digits) or fail keep what they showed.
    bool btnReadLogoClick(QImage& image);
    // Paints the dots of one row's digits at image row y; missing digit pairs paint white.
    static void drawRow(QImage& image, int y, const QString& digits);

private:
    TKA21Access& x_;
    TLongWork& work_;
};
