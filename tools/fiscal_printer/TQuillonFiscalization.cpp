/*
 * Fiscalises the printer and sets its identification number, with c.fiscalization as the state
 * shared with the page. Once the fiscalised status bit reads true, enable_Buttons turns off both
 * the fiscalise and the set-number button. Fiscalisation runs from confirmation through the serial
 * number test to the command, and its success is judged by that same bit. The identification
 * number is validated by its kind, tested for joining with its designation and then sent. A
 * std::exception thrown by an exchange ends up as an alert.
 */
#include "tools/fiscal_printer/TQuillonFiscalization.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/NumberRefusal.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <stdexcept>

namespace command = quillon::command;

namespace {

const QString kWrongValue = QStringLiteral("Моля въведете правилна стойност!");

// r = s mod 11; below 10 the check digit must be r, else the second sum decides,
// and when that leaves 10 too the check digit must be 0.
bool checkDigit(int digit, int first, int second)
{
    int r = first % 11;
    if (r < 10)
        return r == digit;
    // Reached only when the first sum leaves 10, which no single digit can match. First sum 21
    // leaves 10, so second sum 25 decides with 25 mod 11 = 3; a second sum of 32 leaves 10 again
    // and asks for 0.
    r = second % 11;
    return r < 10 ? r == digit : digit == 0;
}

} // namespace

bool TQuillonFiscalization::statusBitAlerted(int byteIndex, int bitIndex)
{
    try {
        return statusBit(byteIndex, bitIndex);
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}

bool TQuillonFiscalization::is_Fiscalized()
{
    return statusBitAlerted(5, 3);
}

bool TQuillonFiscalization::is_SerialNumberSet()
{
    return statusBitAlerted(4, 2);
}

TQuillonFiscalizationData& TQuillonFiscalization::d()
{
    return c.fiscalization;
}

void TQuillonFiscalization::enable_Buttons()
{
    // A status read that throws counts as not fiscalised, because statusBitAlerted then returns
    // false; both buttons are on in that case.
    const bool open = !is_Fiscalized();
    d().fiscalizeEnabled = open;
    d().setNumberEnabled = open;
}

// Both fields are emptied before the exchange, so a failed read shows nothing rather than the
// former number. Field 0 is the number and field 1 its designation, the same order in which
// write_EIK sends them.
bool TQuillonFiscalization::read_EIK()
{
    d().name.clear();
    d().value.clear();
    if (!raw(command::kGetEIK, QString()))
        return false;
    if (!field(0).isEmpty())
        d().value = field(0);
    if (!field(1).isEmpty())
        d().name = field(1);
    return true;
}

// The two getters are called after getFromDevice so that they give what it has just fetched. If it
// throws, both texts are already empty, and read_FiscalData raises the alert.
void TQuillonFiscalization::read_SerialNumbers()
{
    d().serial.clear();
    d().memory.clear();
    TI90& id = core().dd().i90();
    id.getFromDevice();
    d().serial = id.SerialNumber();
    d().memory = id.FiscalMemoryNumber();
}

// True means that nothing threw: the result of read_EIK is not looked at, and its failure shows as
// two empty fields. An unprogrammed serial number is alerted, but the reading goes on. The buttons
// are set and the page repainted on either outcome.
bool TQuillonFiscalization::read_FiscalData()
{
    bool ok = false;
    try {
        if (!is_SerialNumberSet())
            alert(QStringLiteral("Серийния номер не е програмиран!"));
        read_EIK();
        read_SerialNumbers();
        ok = true;
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    enable_Buttons();
    repaint();
    return ok;
}

void TQuillonFiscalization::btn_ReadFiscalizeClick()
{
    d().readEnabled = false;
    read_FiscalData();
    d().readEnabled = true;
    // read_FiscalData has already repainted, but with the read button still off; this second
    // repaint shows it on again.
    repaint();
}

bool TQuillonFiscalization::check_SerialNumberEntered()
{
    if (!d().serial.trimmed().isEmpty())
        return true;
    refuseField(QStringLiteral("Моля въведете правилно \"Сериен номер\""), d().refused,
                TQuillonFiscalizationData::Serial);
    return false;
}

// The answer is copied out right after the command, so the caller can still test it once
// enable_Buttons has asked for the status bit.
bool TQuillonFiscalization::do_Fiscalization(QString& answer)
{
    const bool ok = raw(command::kFiscalization, d().serial.trimmed());
    answer = output();
    return ok;
}

void TQuillonFiscalization::report_Failure()
{
    QString text = QStringLiteral("Командата не премина успешно!");
    // The alert for a stopped link is raised inside this call; when it returns false the text goes
    // on to collect the details of the last error.
    if (alert_Stopped({}, text))
        return; // no command 32 goes out: the link's own error
    text += QStringLiteral("\r\n");
    // Only the fields of command 32's own answer: a failed exchange leaves none.
    raw(command::kLastError, QString());
    const char16_t* const labels[] = {u"Команда: ", u"Код на грешка: ", u"Дата и час: ", u"Описание: "};
    // The labels follow the order of the answer's fields, and a shorter answer simply gives fewer
    // lines.
    for (int i = 0; i < 4 && i < fieldCount(); ++i)
        text += QString::fromUtf16(labels[i]) + field(i) + QStringLiteral("\r\n");
    alert(text);
}

void TQuillonFiscalization::bbtn_Fiscalization_BULClick()
{
    if (!confirm(false))
        return;
    try {
        if (check_SerialNumberEntered()) {
            QString answer;
            const bool ok = do_Fiscalization(answer);
            if (ok) {
                enable_Buttons();
                // enable_Buttons has just read the status bit again, so a button that is now off
                // means that the printer reports itself fiscalised. This, not the answer's text,
                // counts as success.
                if (!d().fiscalizeEnabled) {
                    information(QStringLiteral("Командата премина успешно."));
                    if (c.host.refresh_PRINTER)
                        c.host.refresh_PRINTER(true);
                } else if (answer != QStringLiteral("P")) {
                    report_Failure();
                }
            } else if (answer != QStringLiteral("P")) {
                report_Failure();
            }
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    enable_Buttons();
}

// Takes 9 or 13 digits; another length fails without an alert, while a character that is no digit
// is named in one. A false result is not final, since validate_EIK lets the user insist.
bool TQuillonFiscalization::check_BULSTAT(const QString& text)
{
    if (text.size() != 9 && text.size() != 13)
        return false;
    std::vector<int> d;
    for (QChar ch : text) {
        // isDigit also accepts digits of other scripts; the second test limits the text to 0 to 9.
        if (!ch.isDigit() || ch.unicode() > '9') {
            alert(numtext::notAnInteger(QStringLiteral("Идент. №"), text));
            return false;
        }
        d.push_back(ch.digitValue());
    }
    auto weighted = [&d](int from, std::initializer_list<int> weights) {
        int s = 0, i = from;
        for (int w : weights)
            s += w * d[std::size_t(i++)];
        return s;
    };
    // The ninth digit checks the first eight. For 1 to 8 in order the first sum is 1 + 4 + 9 + ...
    // + 64 = 204, and 204 mod 11 = 6, so the ninth must be 6.
    if (!checkDigit(d[8], weighted(0, {1, 2, 3, 4, 5, 6, 7, 8}), weighted(0, {3, 4, 5, 6, 7, 8, 9, 10})))
        return false;
    if (d.size() == 9)
        return true;
    // The long form needs a valid nine-digit part and then checks digits 9 to 12, so the first
    // check digit is weighed in again. With 6, 0, 0, 0 the sum is 12, which leaves 1 for the last
    // digit.
    return checkDigit(d[12], weighted(8, {2, 7, 3, 5}), weighted(8, {4, 9, 5, 7}));
}

bool TQuillonFiscalization::check_EGN(const QString& text)
{
    // At most the first ten characters count; a blank among them makes it invalid.
    const QString t = text.left(255).left(10);
    return t.size() == 10 && t.trimmed().size() == 10 && Tdm::check_Correct_EGN(t);
}

// A number that fails its algorithm can still pass when the user confirms it. The trimmed value is
// written back first, so the later steps work on the text that was checked. Kinds other than 0 and
// 1, including -1 for none, only need a value that is not empty.
bool TQuillonFiscalization::validate_EIK()
{
    try {
        const QString value = d().value.trimmed();
        d().value = value;
        switch (d().kind) {
        case 0:
            if (check_BULSTAT(value))
                return true;
            if (question(QStringLiteral("Според алгоритъма за проверка на \"Идент. №\" - той е грешно въведен. \r\n") +
                             QStringLiteral("Сигурен ли сте, че въведеното от Вас е правилно?"),
                         false))
                return true;
            // The field is switched on because it is about to take the focus.
            d().valueEnabled = true;
            refuseField(kWrongValue, d().refused, TQuillonFiscalizationData::Value);
            return false;
        case 1:
            if (check_EGN(value))
                return true;
            if (question(QStringLiteral("Избрали сте \"Тип на ЕИК\" - ЕГН, но според алгоритъма за проверка на ") +
                             QStringLiteral("валидността му той е въведен грешно. ") + QStringLiteral("\r\n") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("Възможно е поради променена нормативна база - този алгоритъм да е "
                                            "некоректен. ") +
                             QStringLiteral("\r\n") + QStringLiteral("\r\n") +
                             QStringLiteral("Гарантирате ли, че въведения номер съответства на ЕГН в личните "
                                            "документи на клиента?"),
                         false))
                return true;
            refuseField(kWrongValue, d().refused, TQuillonFiscalizationData::Value);
            return false;
        default:
            return !value.isEmpty();
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}

bool TQuillonFiscalization::check_EIKInput()
{
    if (d().name.trimmed().isEmpty()) {
        refuseField(QStringLiteral("Моля въведете правилно \"Название на идент. №\""), d().refused,
                    TQuillonFiscalizationData::Name);
        return false;
    }
    if (d().value.trimmed().isEmpty()) {
        refuseField(QStringLiteral("Моля въведете правилно \"Идент. №\""), d().refused,
                    TQuillonFiscalizationData::Value);
        return false;
    }
    // The number and its designation travel as one "," joined text.
    return fieldsJoinable({{QStringLiteral("Идент. №"), d().value.trimmed().left(14)},
                           {QStringLiteral("Название на идент. №"), d().name.trimmed()}});
}

bool TQuillonFiscalization::write_EIK(QString& answer)
{
    const bool ok = raw(command::kSetEIK, d().value.trimmed().left(14) + QStringLiteral(",") + d().name.trimmed());
    answer = output();
    return ok;
}

void TQuillonFiscalization::bbtn_SET_BULSTATClick()
{
    if (!validate_EIK())
        return;
    try {
        if (!check_EIKInput())
            return;
        QString answer;
        const bool sent = write_EIK(answer);
        // Three outcomes are kept apart: "P" is success, a failed exchange adds the last message
        // or the stopped link's error, and any other answer gets the plain failure text.
        if (sent && answer == QStringLiteral("P")) {
            alert(QStringLiteral("Командата премина успешно."));
            if (c.host.refresh_PRINTER)
                c.host.refresh_PRINTER(true);
        } else if (!sent) {
            const QString failed = QStringLiteral("Неуспешно изпълнение на командата.");
            alert_Stopped(failed + QStringLiteral("\r\n") + lastMessage(), failed);
        } else {
            alert(QStringLiteral("Неуспешно изпълнение на командата."));
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}

void TQuillonFiscalization::print_Diagnostics()
{
    try {
        if (!raw(command::kPrintDiagnostic, QString()))
            alert_Error(); // what the printer answers is not shown, a failed send is
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}
