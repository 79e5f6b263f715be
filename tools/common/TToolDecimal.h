#pragma once
// An amount or a rate as a technician types it: digits with "." or "," as the decimal
// mark (a Bulgarian user types "20,5"), an optional sign, nothing else: no thousands
// separators, letters, blanks inside, exponents or infinity. Kept as an exact decimal,
// so a limit is compared on the value typed, not on its nearest double.
#include <QString>

#include <optional>

class TToolDecimal {
public:
    static constexpr int kMaxDigits = 15; // digits a value may hold in all (amounts need fewer)

    TToolDecimal() = default;
    // The value of a text, or none when the text is not such a number. Blanks around
    // it are allowed.
    static std::optional<TToolDecimal> parse(const QString& text);
    // The same; a text that is no number raises TToolError naming the field.
    static TToolDecimal read(const QString& field, const QString& text);
    // read, then the value must lie in [min, max] (as decimal texts; an empty one sets no
    // limit on its side); else TToolError.
    static TToolDecimal readInRange(const QString& field, const QString& text, const QString& min,
                                    const QString& max);
    // read, then the value must be greater than `bound` (an exclusive lower limit).
    static TToolDecimal readAbove(const QString& field, const QString& text, const QString& bound);
    // An amount typed into a field of `decimals` decimals: readInRange, and no more
    // decimals that matter than the field holds; zeros after them need no room ("5.500"
    // in a field of two is 5.50, given with two decimals). Else TToolError naming the field.
    static TToolDecimal readAmount(const QString& field, const QString& text, int decimals, const QString& min,
                                   const QString& max);

    // -1, 0 or 1 as this value is less than, equal to or greater than the other.
    int compare(const TToolDecimal& other) const;
    bool negative() const { return mantissa_ < 0; }
    int decimals() const { return scale_; }

    // The value with exactly `decimals` decimals and a point ("5" -> "5.00"); digits
    // beyond them are cut, not rounded (the device takes what the form shows).
    QString format(int decimals) const;
    // The value in units of 10^-decimals ("12.5" at 2 -> 1250), cut like format.
    long long scaled(int decimals) const;
    double toDouble() const;

private:
    TToolDecimal(long long mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    // The same value without the zeros at the end of its decimals beyond the first `keep`.
    TToolDecimal trimmed(int keep) const;
    long long mantissa_ = 0; // value = mantissa / 10^scale
    int scale_ = 0;
};
