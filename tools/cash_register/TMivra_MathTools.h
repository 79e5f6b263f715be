#pragma once
// Bit setting, rounding and number-to-text routines the tools' numeric fields use.
// The texts use the program's decimal separator.
#include <QString>

#include <cstdint>

class TMivra_MathTools {
public:
    // Bit INDX of TRGT cleared (VAL 0) or set (VAL 1): 0; any other VAL or an index
    // out of range leaves TRGT and gives -1.
    static int SET_BITS_2_BYTE(uint8_t INDX, uint8_t VAL, uint8_t& TRGT);
    static int SET_BITS_2_INT_32(int INDX, int VAL, int32_t& TRGT);
    static int SET_BITS_2_UINT_32(int INDX, int VAL, uint32_t& TRGT);
    // The integer part, plus 1 when the fraction is 0.5 or more.
    static int RoundCorrect(double R);
    static int RoundCorrect_2(double R) { return RoundCorrect(R); }
    // Half away from zero by the tenths, written with two decimals first so that
    // 4.9999999 tenths count as 5.
    static int64_t SciRound(double x);
    static double RoundD(double x, int d);
    // Fixed notation with `Digits` decimals ("0" on any error); Precision, the
    // significant digits, bounds the text as the platform's conversion does.
    static QString GetDoubleString(double DValue, int Precision, int Digits);
    static QString GetRealString(double DValue, int Precision, int Digits) { return GetDoubleString(DValue, Precision, Digits); }
    static QString GetRealStringEx(const QString& DValue, int Precision, int Digits);
    static QString GetIntString(int DValue) { return QString::number(DValue); }
    static QString GetIntStringEx(const QString& DValue);
    // DValue times 10 to the Digits, its fraction dropped, as a 32-bit integer; "0" on any error.
    static QString DoubleToIntString(double DValue, int Precision, int Digits);
    static QString RealToIntString(double DValue, int Precision, int Digits) { return DoubleToIntString(DValue, Precision, Digits); }
    static QString RealToIntStringEx(const QString& DValue, int Precision, int Digits);
};
