#pragma once
// What every settings, report and logo page of the X-series tool shares below its form:
// the tool's device, the page's action controls around a handler's exchanges, the
// success text, variables read and written one per exchange, and the conversions of
// device values (whole numbers, hundredths and hundred-thousandths kept exact).
#include "tools/cash_register/kb32/TKB32Device.h"

#include <QDate>
#include <QString>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

// A value a page cannot convert: the handler ends with it as its exception text.
class TKB32Error : public std::runtime_error {
public:
    explicit TKB32Error(const QString& text) : std::runtime_error(text.toStdString()) { }
};

class TKB32Page {
public:
    // `controls` enables (true) or disables (false) the shown page's action controls.
    using Controls = std::function<void(bool)>;
    TKB32Page(TKB32Device& device, Controls controls) : device_(device), controls_(std::move(controls)) { }

    TKB32Device& device() const { return device_; }
    static const QString& msg_DataSavedToEcr();

    // Whole numbers: blanks around are allowed, nothing else; TKB32Error otherwise, with
    // the refusal that names the field the text is for.
    static qint64 toInt(const QString& field, const QString& text);
    // A decimal text ("12.345", "-0.5", "7") as a whole number of 10^-decimals units, the
    // digits beyond cut off (truncated towards zero), exact; TKB32Error for no number, as
    // toInt names the field.
    static qint64 scaledDown(const QString& field, const QString& text, int decimals);
    // An amount the user typed (digits with "." or ",", between 0 and `max`) as a whole
    // number of 10^-decimals units, the digits beyond cut off; TToolError naming the field.
    static qint64 typedUnits(const QString& field, const QString& text, int decimals, const QString& max);
    // A whole number of 10^-decimals units as the shortest decimal text (150, 2 -> "1.5").
    static QString shortDecimal(qint64 units, int decimals);
    // ... and with exactly `decimals` decimals (2000, 2 -> "20.00").
    static QString fixedDecimal(qint64 units, int decimals);
    // A name or line the device keeps: an emptied one is written as a single blank, which
    // clears it (an empty value would be the read form and leave the old text).
    static QString blankIfEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }
    static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
    // The device takes dates with a two-digit year: the range the pickers hold.
    static const QDate& firstDate();
    static const QDate& lastDate();
    // The highest percentage (a surcharge, a discount, a tax rate) the registers take,
    // 9999 hundredths: their one typed limit the comma-framed ones do not share (CrAmounts.h).
    inline static const QString kPercentLimit = QStringLiteral("99.99");
    // The lengths of the device's texts in the settings grids.
    static constexpr int kHeaderLength = 64, kUnitLength = 6, kPaymentLength = 16, kOperatorLength = 30,
                         kStockGroupLength = 32, kDepartmentLength = 72;
    // Every row of a grid's text column checked before anything is sent (rows from 1);
    // false, with the refusal alerted, for the first that may not go out.
    bool rowsFit(const QString& caption, const QStringList& texts, int maxLength, int firstRow = 1) const;
    // False, with "Таблицата е празна: нищо не е записано.", for a grid without rows.
    bool notEmpty(std::size_t rows) const;
    // Alerts and gives false for a date outside them (nothing is then sent).
    bool datesInRange(std::initializer_list<QDate> dates) const;

protected:
    // A grid reader: the rows emptied, then for index 0 up to count - 1 `first(index, row)`
    // begins the row (reads its first field) and `rest(index, row)` reads the others; the
    // first false (or exception) ends the reading as `handler` (see guarded). A row that
    // `first` did not begin is not kept (the device gave none of it); one whose later field
    // failed keeps what it got, also at a lost link, and nothing it did not get.
    template <typename Row, typename First, typename Rest>
    bool readRows(const char* handler, std::vector<Row>& rows, int count, First first, Rest rest)
    {
        rows.clear();
        return guarded(handler, [&] {
            for (int i = 0; i < count; ++i) {
                Row row{};
                if (!first(i, row))
                    return false;
                rows.push_back(std::move(row));
                if (!rest(i, rows.back()))
                    return false;
            }
            return true;
        });
    }
    // ... of rows of one field.
    template <typename Row, typename ReadRow>
    bool readRows(const char* handler, std::vector<Row>& rows, int count, ReadRow readRow)
    {
        return readRows(handler, rows, count, readRow, [](int, Row&) { return true; });
    }
    // Runs a handler between OpraviControlite(false) and (true); an exception is shown
    // as "Exception in method "<name>":<message>" and the handler ends normally (false).
    bool guarded(const char* name, const std::function<bool()>& body);
    void controls(bool on) const
    {
        if (controls_)
            controls_(on);
    }
    void saved() const;
    // The tool's information box ("Tallion").
    void showInfo(const QString& text) const;

    bool read(const QString& name, int index, QString& value) { return device_.readVariable(name, index, value); }
    bool read(const QString& name, QString& value) { return read(name, TKB32Device::kNoIndex, value); }
    bool write(const QString& name, int index, const QString& value) { return device_.writeVariable(name, index, value); }
    bool write(const QString& name, const QString& value) { return write(name, TKB32Device::kNoIndex, value); }
    // Reads a variable whose value is a secret: the traffic shows the answer's value as '*'.
    bool readSecret(const QString& name, int index, QString& value)
    {
        return device_.readVariable(name, index, value, true);
    }
    // Reads a variable that holds a whole number (flags and list indices too) between lo
    // and hi: the value's text, blanks around allowed, and the number; anything else is
    // refused with an alert naming the variable (false).
    bool readNumber(const QString& name, int index, QString& text, qint64& number, qint64 lo, qint64 hi);
    bool readNumber(const QString& name, int index, qint64& number,
                    qint64 lo = std::numeric_limits<qint64>::min(), qint64 hi = std::numeric_limits<qint64>::max())
    {
        QString text;
        return readNumber(name, index, text, number, lo, hi);
    }
    // ... one that fits an int (a list index, a tax group, a code): at least 0.
    bool readInt(const QString& name, int index, int& number);
    bool readInt(const QString& name, int& number) { return readInt(name, TKB32Device::kNoIndex, number); }
    // ... a whole number kept as its text (lists selected by text, numbers shown as typed).
    bool readNumberText(const QString& name, int index, QString& text);
    bool readNumberText(const QString& name, QString& text) { return readNumberText(name, TKB32Device::kNoIndex, text); }
    // A flag: "1" on, any other whole number off.
    bool readFlag(const QString& name, int index, bool& on);
    bool readFlag(const QString& name, bool& on) { return readFlag(name, TKB32Device::kNoIndex, on); }
    // The text of a whole number between lo and hi (empty when it is one), for an alert.
    static QString numberProblem(const QString& text, qint64 lo, qint64 hi);
    // Writes one: the traffic shows the value as '*'.
    bool writeSecret(const QString& name, int index, const QString& value);
    // A raw command with each field followed by TAB; true when its reply passes the check.
    bool command(uint16_t code, const QStringList& fields);
    // The reply of one, for the pages that read its fields.
    TToolReply reply(uint16_t code, const QStringList& fields) const { return device_.command(code, fields); }
    bool check(const TToolReply& r, uint16_t code) const
    {
        return device_.check(r, QStringLiteral("команда %1").arg(code));
    }

    TKB32Device& device_;

private:
    Controls controls_;
};
