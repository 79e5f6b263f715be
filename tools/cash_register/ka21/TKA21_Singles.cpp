/*
 * Reads and writes five small device settings through one shared access object, x_. The callers
 * pass plain value structs, and a read puts device values into them only after its command was
 * accepted. Every exchange runs inside x_.guarded under the name of its operation, and a success
 * message is shown only after the last check has passed. The interval days and the warning hours
 * are two fields of the same table row, so both saves go through writeTable21, which must read the
 * row before it writes it.
 */
#include "tools/cash_register/ka21/TKA21_Singles.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <array>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");
constexpr int kTable21Fields = 19; // fields 2..20

// Blanks at the ends are tolerated, but empty text, letters and numbers too large for 64 bits
// leave ok false. So " 15 " passes, while "", "0", "-5" and "12a" are refused.
bool positiveNumber(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

} // namespace

// The position of an item is its number of hours: 0 stands for no warning, and k = 5 gives "05
// часа" at index 5. Two fixed items plus k = 2..22 make 23, which must stay equal to
// kWarningItems, the bound read_WarningTime puts on its index.
QStringList TKA21_Singles::warningTimeItems()
{
    QStringList items{QStringLiteral("Без предупреждение"), QStringLiteral("01 час")};
    for (int k = 2; k <= 22; ++k)
        items << QStringLiteral("%1 часа").arg(k, 2, 10, QLatin1Char('0'));
    return items;
}

bool TKA21_Singles::readInvoice(TKA21_InvoiceValues& v)
{
    return x_.guarded(QStringLiteral("readInvoice"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("Get_InvoiceRange"));
        // Leaving here keeps the texts v already had, as the outputs are copied only after a
        // successful execute.
        if (!c || !x_.execute(*c))
            return false;
        v.ledInvoiceStart = TKA21Access::output(*c, 0);
        v.ledInvoiceEnd = TKA21Access::output(*c, 1);
        v.ledInvoiceCurrent = TKA21Access::output(*c, 2);
        return true;
    });
}

// The start is checked before the end, so one click gives at most one message and one focus flag.
// The flags are only ever set to true here, so the caller has to start them at false; either
// pointer may be null.
bool TKA21_Singles::btnSaveInvRangeClick(TKA21_InvoiceValues& v, bool* focusStart, bool* focusEnd)
{
    if (!positiveNumber(v.ledInvoiceStart)) {
        x_.messages().alert(QStringLiteral("Моля въведете правилна стойност за начален номер"));
        if (focusStart)
            *focusStart = true;
        return false;
    }
    if (!positiveNumber(v.ledInvoiceEnd)) {
        x_.messages().alert(QStringLiteral("Моля въведете правилна стойност за краен номер"));
        if (focusEnd)
            *focusEnd = true;
        return false;
    }
    return x_.guarded(QStringLiteral("btnSaveInvRangeClick"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("Set_InvoiceRange"));
        if (!c)
            return false;
        // Trimmed again because positiveNumber accepts blanks around the digits but leaves the
        // text itself unchanged.
        TKA21Access::setInput(*c, 0, v.ledInvoiceStart.trimmed());
        TKA21Access::setInput(*c, 1, v.ledInvoiceEnd.trimmed());
        if (!x_.execute(*c, {}, std::array{TKA21Input{0, QStringLiteral("Начален номер:"), kInvoiceNumberLength},
                                   TKA21Input{1, QStringLiteral("Краен номер:"), kInvoiceNumberLength}}))
            return false;
        // The typed numbers are replaced by the outputs of the command, which also bring the
        // current number, a value that is not among the inputs.
        v.ledInvoiceStart = TKA21Access::output(*c, 0);
        v.ledInvoiceEnd = TKA21Access::output(*c, 1);
        v.ledInvoiceCurrent = TKA21Access::output(*c, 2);
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Singles::readIntervalDate(TKA21_IntervalValues& v)
{
    return x_.guarded(QStringLiteral("readIntervalDate"), [&] {
        const TToolReply reply = x_.readRowRaw(ka21table::kCommon, 1);
        if (!x_.tableAccepted(reply))
            return false;
        // Field 2 is the same number btnSaveIntervalClick passes to writeTable21; the two must
        // change together.
        v.ledIntervalDays = reply.field(2);
        // "0" is the check switched off; any other days switch it on again, so that a
        // box left ticked by an earlier read does not switch the check off on the next write
        v.chbxDisableIntervalDate = v.ledIntervalDays == QLatin1String("0");
        return true;
    });
}

// Table 21 also holds the tax-agency kinds of the payments and further settings of
// other pages: the row is read first and only the page's own field is changed.
bool TKA21_Singles::writeTable21(int field, const QString& value)
{
    QStringList row;
    if (!x_.readRow(ka21table::kCommon, 1, row))
        return false;
    std::vector<TKA21_Field> fields;
    // The list starts at field 2, so field i sits at index i - 2: the warning time, field 4, is
    // fields[2]. A row shorter than expected gives empty texts, because value() does not fail on a
    // missing index.
    for (int i = 2; i < 2 + kTable21Fields; ++i)
        fields.push_back({QString(), i == field ? value : row.value(i)});
    // `field` must lie in 2..20, or this index falls outside the list.
    fields[field - 2].caption = field == 2 ? QStringLiteral("Брой дни (1-99):") : QStringLiteral("Часове");
    // Only the typed days need a length limit; the hours come from a list index.
    if (field == 2)
        fields[0].maxLength = kIntervalDaysLength;
    return x_.writeRowChecked(ka21table::kCommon, 1, fields);
}

bool TKA21_Singles::btnSaveIntervalClick(const TKA21_IntervalValues& v)
{
    return x_.guarded(QStringLiteral("btnSaveIntervalClick"), [&] {
        // A ticked box sends "0" whatever days are typed, and readIntervalDate turns "0" back into
        // a ticked box.
        if (!writeTable21(2, v.chbxDisableIntervalDate ? QStringLiteral("0") : v.ledIntervalDays))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Singles::read_WarningTime(TKA21_IntervalValues& v)
{
    return x_.guarded(QStringLiteral("read_WarningTime"), [&] {
        const TToolReply reply = x_.readRowRaw(ka21table::kCommon, 1);
        if (!x_.tableAccepted(reply))
            return false;
        // Text that is no number counts as a failed read, with an alert and the selection cleared.
        // A readable number outside the list does not.
        const std::optional<int> read = numtext::toInt32(reply.field(4));
        const int hours = read.value_or(0);
        if (!read) {
            v.cbx_WarningTime = -1;
            x_.messages().alert(QStringLiteral("Програмата не успява да прочете полето от фискалното устройство."));
            return false;
        }
        // 22 selects the last item; 23 or -3 gives -1, so nothing is selected although the read
        // returns true.
        v.cbx_WarningTime = hours >= 0 && hours < kWarningItems ? hours : -1;
        return true;
    });
}

bool TKA21_Singles::btn_Write_WarningTimeClick(const TKA21_IntervalValues& v)
{
    // Without a chosen item nothing is sent and no message appears.
    if (v.cbx_WarningTime < 0)
        return false;
    return x_.guarded(QStringLiteral("btn_Write_WarningTimeClick"), [&] {
        if (!writeTable21(4, QString::number(v.cbx_WarningTime)))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

// The caller checks the identifier beforehand and passes the outcome in `validated`. Of the
// values, only the identifier and its name are sent.
bool TKA21_Singles::btnSetEIKClick(const TKA21_EikValues& v, bool validated)
{
    if (!validated)
        return false;
    return x_.guarded(QStringLiteral("btnSetEIKClick"), [&] {
        TCommandsItem* c = x_.named(QStringLiteral("Set_EIK"));
        if (!c)
            return false;
        TKA21Access::setInput(*c, 0, v.ledEIK.trimmed());
        TKA21Access::setInput(*c, 1, v.ledEIKname.trimmed());
        const TToolReply reply = x_.executeReply(*c, std::array{TKA21Input{0, QStringLiteral("Идент. № (ЕИК):"), kEikLength},
                                                           TKA21Input{1, QStringLiteral("Название на идент. №:"), kEikNameLength}});
        if (!reply.exchanged && reply.message.isEmpty())
            return false; // refused before anything was sent
        if (!x_.StatusUpdate(reply)) {
            x_.messages().plainMessage(reply.message);
            return false;
        }
        // An accepted reply is not yet a success: output 0 must also be neither empty nor "F".
        const QString code = TKA21Access::output(*c, 0);
        if (!code.isEmpty() && code != QLatin1String("F")) {
            x_.showInfo(kSaved);
            return true;
        }
        const QString text = QStringLiteral("Грешка при задаване на ЕИК.");
        // ShowErr only chooses where the error text appears; the result is false either way.
        if (x_.ShowErr)
            x_.showInfo(text);
        else
            x_.messages().statusText(text);
        return false;
    });
}

bool TKA21_Singles::btnMOLClick(const QString& edMOL)
{
    if (edMOL.isEmpty())
        return false;
    return x_.guarded(QStringLiteral("btnMOLClick"), [&] {
        // An empty refusal means the text may go out. This has to come before the exchange, which
        // puts the text unchanged behind "^".
        if (const QString refusal = toolFieldRefusal({QStringLiteral("МОЛ"), edMOL, kMolLength}, QStringLiteral("\t"));
            !refusal.isEmpty()) {
            x_.messages().alert(refusal);
            return false;
        }
        if (!x_.StatusUpdate(x_.exchange(ka21cmd::kClient, QStringLiteral("^") + edMOL, ka21codec::kClientSeparator)))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}
