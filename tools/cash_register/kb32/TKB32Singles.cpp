/*
 * Reads and writes small groups of settings: surcharge and discount keys, currency, invoice range,
 * tax number, seller name and a fixed preset. A read takes its variables one after another and
 * stops at the first failure, leaving the values already read in the struct. A save checks or
 * converts typed numbers before the first write, then writes in a fixed order and calls saved()
 * only when every write succeeded. Amounts and rates travel as scaled whole numbers and are shown
 * as decimal text. The preset rows take a separate path, sent as ready-made texts without
 * guarded() or saved().
 */
#include "tools/cash_register/kb32/TKB32Singles.h"

#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolMessages.h"

#include <cmath>

bool TKB32Singles::readCorrections(TKB32CorrectionValues& v)
{
    return guarded("readCorrections", [&] {
        if (!readFlag(QStringLiteral("KeyNDB_forbidden"), v.chbxSurchEnabled) ||
            !readFlag(QStringLiteral("KeyOTS_forbidden"), v.chbxDiscEnabled))
            return false;
        // Each pair ties a variable to the text it fills, and the order of the table is the order
        // of reading.
        const std::pair<const char*, QString*> amounts[] = {{"KeyNDB_value", &v.ledSurchargeSum},
                                                            {"KeyNDB_percentage", &v.ledSurchargeValue},
                                                            {"KeyOTS_value", &v.ledDiscountSum},
                                                            {"KeyOTS_percentage", &v.ledDiscountValue}};
        for (const auto& [name, target] : amounts) {
            qint64 units = 0;
            // The device holds these values in hundredths: 1234 is shown as 12.34.
            if (!readNumber(QLatin1String(name), TKB32Device::kNoIndex, units))
                return false;
            *target = shortDecimal(units, 2);
        }
        return true;
    });
}

bool TKB32Singles::btnSaveCorrectionsClick(const TKB32CorrectionValues& v)
{
    return guarded("btnSaveCorrectionsClick", [&] {
        // text and max are references into v and to the shared limits, so the table is only usable
        // while those live, here within this one call.
        struct Amount {
            const char* name;
            const char16_t* field;
            const QString& text;
            const QString& max; // the device's limit, in the edit's units
        };
        const Amount amounts[] = {{"KeyNDB_value", u"Надбавка по сума", v.ledSurchargeSum, cramount::kSumLimit},
                                  {"KeyNDB_percentage", u"Надбавка в %", v.ledSurchargeValue, kPercentLimit},
                                  {"KeyOTS_value", u"Отстъпка по сума", v.ledDiscountSum, cramount::kSumLimit},
                                  {"KeyOTS_percentage", u"Отстъпка в %", v.ledDiscountValue, kPercentLimit}};
        // every edit read before anything is written: one that is refused leaves the device as it was
        std::vector<qint64> hundredths;
        // The values are pushed in table order, so hundredths[i] belongs to amounts[i] in the
        // write loop below. A typed 12.34 becomes 1234.
        for (const Amount& a : amounts)
            hundredths.push_back(typedUnits(QString::fromUtf16(a.field), a.text, cramount::kSumDecimals, a.max));
        // Opened only after all four texts have been converted, and held until the lambda returns,
        // so it spans both flags and the four amounts.
        const TToolSession::TUnit unit(device_.session()); // the setting's six values
        if (!write(QStringLiteral("KeyNDB_forbidden"), 0, flag(v.chbxSurchEnabled)) ||
            !write(QStringLiteral("KeyOTS_forbidden"), 0, flag(v.chbxDiscEnabled)))
            return false;
        // The first write that fails ends the save with false, and saved() is not reached.
        for (std::size_t i = 0; i < std::size(amounts); ++i)
            if (!write(QLatin1String(amounts[i].name), QString::number(hundredths[i])))
                return false;
        saved();
        return true;
    });
}

bool TKB32Singles::readCurrency(TKB32CurrencyValues& v)
{
    return guarded("readCurrency", [&] {
        QString value;
        if (!read(QStringLiteral("CurrNameLocal"), value))
            return false;
        v.ledLocalCurrency = value;
        if (!read(QStringLiteral("CurrNameForeign"), value))
            return false;
        v.ledForeignCurrency = value;
        qint64 rate = 0;
        if (!readNumber(QStringLiteral("ExchangeRate"), TKB32Device::kNoIndex, rate))
            return false;
        // The rate is a whole number with five decimals: 195583 is shown as 1.95583.
        v.ledExchangeRate = shortDecimal(rate, 5);
        return true;
    });
}

// Turns the typed rate into the whole number that ExchangeRate holds, with five decimals. The text
// is read with six decimals so that the last one can decide the rounding without any
// floating-point step.
qint64 TKB32Singles::rateUnits(const QString& text)
{
    // Exact on the decimal text: the sixth decimal decides, half up (a typed rate is never
    // below zero).
    const qint64 millionths = typedUnits(QStringLiteral("Курс"), text, 6, cramount::kRateLimit);
    // 1.955835 is 1955835 millionths: the division gives 195583 and the remainder 5 rounds it up
    // to 195584. With 1.955834 the remainder is 4 and the result stays 195583.
    const qint64 units = millionths / 10;
    return millionths % 10 >= 5 ? units + 1 : units;
}

bool TKB32Singles::bbtnSetCurrencyClick(const TKB32CurrencyValues& v)
{
    return guarded("bbtnSetCurrencyClick", [&] {
        // The rate is converted first although it is written last, because the names before it
        // would otherwise already be on the device when a bad rate is refused.
        const qint64 rate = rateUnits(v.ledExchangeRate); // a refused rate sends nothing
        const TToolSession::TUnit unit(device_.session()); // both names and the rate
        if (!write(QStringLiteral("CurrNameLocal"), v.ledLocalCurrency) ||
            !write(QStringLiteral("CurrNameForeign"), v.ledForeignCurrency))
            return false;
        if (!write(QStringLiteral("ExchangeRate"), QString::number(rate)))
            return false;
        saved();
        return true;
    });
}

bool TKB32Singles::readInvoice(TKB32InvoiceValues& v)
{
    return guarded("readInvoice", [&] {
        const std::pair<const char*, QString*> values[] = {{"Seller", &v.ledSellerName},
                                                           {"InvoiceRangeBeg", &v.ledInvoiceStart},
                                                           {"InvoiceRangeEnd", &v.ledInvoiceEnd},
                                                           {"nInvoice", &v.ledInvoiceCurrent}};
        // The seller is a name, the three numbers of the range are whole numbers.
        for (const auto& [name, target] : values) {
            QString value;
            // The seller is recognised by the address of its target, and every other entry is read
            // as a number. Another text value added to the table needs this condition extended.
            const bool isNumber = target != &v.ledSellerName;
            if (!(isNumber ? readNumberText(QLatin1String(name), value) : read(QLatin1String(name), value)))
                return false;
            *target = value;
        }
        return true;
    });
}

// Checks the two typed limits before anything is sent. On a refusal, focus names the field to
// return to; otherwise it is left as it was. The method runs outside guarded(), so it catches its
// own exceptions.
bool TKB32Singles::check_InvoiceRange(const TKB32InvoiceValues& v, QString& focus)
{
    try {
        const auto positive = [](const QString& text) {
            bool ok = false;
            // " 15 " passes because the text is trimmed. An empty text, "12a" or a number too
            // large for 64 bits clears ok, and 0 or -3 fails the comparison.
            const qint64 n = text.trimmed().toLongLong(&ok);
            return ok && n > 0;
        };
        if (!positive(v.ledInvoiceStart)) {
            device_.messages().alert(QStringLiteral("Моля въведете правилна стойност за начален номер"));
            focus = QStringLiteral("ledInvoiceStart");
            return false;
        }
        if (!positive(v.ledInvoiceEnd)) {
            device_.messages().alert(QStringLiteral("Моля въведете правилна стойност за краен номер"));
            focus = QStringLiteral("ledInvoiceEnd");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Both handlers fall through to the final return false, so a check that broke down blocks
        // the sending just like a refused number.
        checkFailed(QString::fromUtf8(e.what()));
    } catch (...) {
        checkFailed(QStringLiteral("неизвестна грешка"));
    }
    return false;
}

void TKB32Singles::checkFailed(const QString& why) const
{
    // The check failed on its own: the user is told why the range stays unsent, unless
    // that box fails too.
    try {
        device_.messages().exceptionIn(QStringLiteral("check_InvoiceRange"), why);
    } catch (...) {
    }
}

bool TKB32Singles::bbtnSaveInvRangeClick(const TKB32InvoiceValues& v, QString& focus)
{
    if (!check_InvoiceRange(v, focus))
        return false;
    return guarded("bbtnSaveInvRangeClick", [&] {
        // Trimmed in the same way as in the check, so " 15 " is accepted there and sent as "15".
        // The range goes first, and if the device refuses it the seller's name is not written.
        if (!command(kb32cmd::invoiceRange, {v.ledInvoiceStart.trimmed(), v.ledInvoiceEnd.trimmed()}))
            return false;
        if (!write(QStringLiteral("Seller"), v.ledSellerName))
            return false;
        saved();
        return true;
    });
}

bool TKB32Singles::bbtnSetEIKClick(TKB32EikValues& v, bool& focus)
{
    // Cleared first, so that a true left over from an earlier attempt cannot move the focus again.
    focus = false;
    // The list's number is cast straight to TEikType, so the order of its entries has to match
    // that enum.
    if (!validate_EIK(v.ledEIK, TEikType(v.cbx_EIK_TYPE), device_.messages(), focus))
        return false;
    return guarded("bbtnSetEIKClick", [&] {
        // The number goes out by its own command and the name afterwards as the variable TAXlabel,
        // so a refused number leaves the old name on the device.
        if (!device_.checkFields({{QStringLiteral("Идент. № (ЕИК)"), v.ledEIK}}) || !command(kb32cmd::eik, {v.ledEIK}))
            return false;
        if (!write(QStringLiteral("TAXlabel"), v.ledEIKname))
            return false;
        saved();
        return true;
    });
}

// Writes the same variable, Seller, as the invoice page does, so the later of the two saves
// decides the name.
bool TKB32Singles::btnMOLClick(const QString& edMOL)
{
    return guarded("btnMOLClick", [&] {
        if (!write(QStringLiteral("Seller"), edMOL))
            return false;
        saved();
        return true;
    });
}

// Each row is a complete request: variable name, index and value, each closed by a tab. A variable
// without an index has two tabs in a row, as in EIK_validation. The rows are sent in list order.
const QStringList& TKB32Singles::presetRows()
{
    static const QStringList rows = {
        QStringLiteral("Bonuses\t0\tКуриерска услуга\t"),
        QStringLiteral("Bonuses\t1\tЗапл. митни сборове от името на клиента\t"),
        QStringLiteral("Bonuses\t2\tМагазинаж\t"),
        QStringLiteral("Bonuses\t3\tИздаване на ЕОРИ\t"),
        QStringLiteral("Bonuses\t4\tИзползване банк. гар. на KVX за транзит\t"),
        QStringLiteral("Bonuses\t5\tТакса предаване на митнически документи\t"),
        QStringLiteral("Bonuses\t6\tМитническо представителство\t"),
        QStringLiteral("Bonuses\t7\tОфициално копие на документ от Митница\t"),
        QStringLiteral("Bonuses\t8\tВременен внос или износ\t"),
        QStringLiteral("Bonuses\t9\tСертификат за произход(EUR1 или ATR)\t"),
        QStringLiteral("Bonuses\t10\tРазрешителни и лицензи\t"),
        QStringLiteral("Bonuses\t11\tПопълване митн. декл. с над 4 стоки\t"),
        QStringLiteral("Bonuses\t12\tПромяна на митническата декларация\t"),
        QStringLiteral("Bonuses\t13\tИзискване на документ от изпращача(POD))\t"),
        QStringLiteral("Bonuses\t14\tДруга държавна агенция)\t"),
        QStringLiteral("Bonuses\t15\tФизически контрол\t"),
        QStringLiteral("Bonuses\t16\tЛични вещи\t"),
        QStringLiteral("Bonuses\t17\tКопие от митническа декларация\t"),
        QStringLiteral("Bonuses\t18\tОпаковки\t"),
        QStringLiteral("EIK_validation\t\t1\t"),
        QStringLiteral("EGN_validation\t\t1\t"),
        QStringLiteral("KVX_Algo\t\t1\t"),
        QStringLiteral("Dept_name\t0\tКУРИЕРСКИ УСЛУГИ А\t"),
        QStringLiteral("Dept_name\t1\tКУРИЕРСКИ УСЛУГИ Б\t"),
        QStringLiteral("Dept_name\t2\tДП 3\t"),
        QStringLiteral("Dept_vat\t0\t1\t"),
        QStringLiteral("PayName\t1\tКРЕДИТНА КАРТА\t"),
        QStringLiteral("DublReceipts\t\t1\t"),
    };
    return rows;
}

// The row already has its tabs, so it goes through exchange() as it is. An exception is not caught
// here or in the loop that calls this, and reaches the caller of btn_KVX_ConfigClick().
bool TKB32Singles::send_PresetRow(const QString& row)
{
    const TToolReply r = device_.exchange(kb32cmd::variable, row);
    // Cleared before the result is looked at, so the status line is emptied on failure too.
    device_.messages().statusText(QString());
    if (!r.ok())
        device_.messages().alert(QStringLiteral("Неуспешно изпълнение на команда: \r\n") + QStringLiteral("Error code: ") +
                                 QString::number(r.code) + QStringLiteral("\r\n") +
                                 QStringLiteral("Error message: ") + r.message + QStringLiteral("\r\n"));
    return r.ok();
}

// Sends the 28 rows in order and stops at the first one refused; the rows before it stay written.
bool TKB32Singles::btn_KVX_ConfigClick(const std::function<void(int)>& progress)
{
    int done = 0;
    for (const QString& row : presetRows()) {
        const bool ok = send_PresetRow(row);
        ++done;
        // Called for the failed row as well, and before the loop ends: if the third row is
        // refused, the callback has seen 1, 2 and 3. An empty callback is skipped.
        if (progress)
            progress(done);
        if (!ok)
            return false;
    }
    return true;
}
