/*
 * Reads, checks and writes the names of the printer's extra payments through one command, sent
 * separately for each payment letter. Names pass through c.payments.names, which the page shares
 * and which runs in the same order as kPayments, so an index means the same payment in both. A
 * save goes through check_ExtraPaymentTexts, then the confirmation, then write_ExtraPayments.
 * Restoring the defaults changes the shared names and sends nothing until a save.
 */
#include "tools/fiscal_printer/TQuillonPayments.h"

#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

// Row order ties a name field to its letter, so moving a row would send that field's name to
// another payment. Letters are sent in the case written here.
const std::array<TQuillonPayments::Payment, TQuillonPayments::kCount> TQuillonPayments::kPayments = {{
    {'I', "ДОПЪЛНИТЕЛНО ПЛАЩАНЕ 1"},
    {'J', "ДОПЪЛНИТЕЛНО ПЛАЩАНЕ 2"},
    {'K', "ДОПЪЛНИТЕЛНО ПЛАЩАНЕ 3"},
    {'L', "ДОПЪЛНИТЕЛНО ПЛАЩАНЕ 4"},
    {'m', "ТАЛОНИ"},
    {'n', "ВЪНШНИ ТАЛОНИ"},
    {'o', "АМБАЛАЖ"},
    {'p', "ВЪТРЕШНО ОБСЛУЖВАНЕ"},
    {'q', "ПОВРЕДИ"},
    {'r', "БАНКОВИ ТРАНСФЕРИ"},
    {'s', "С ЧЕК"},
}};

void TQuillonPayments::clear_PaymentView()
{
    for (QString& n : c.payments.names)
        n.clear();
}

bool TQuillonPayments::read_ExtraPayments()
{
    // Emptied first, so a failure at the fourth payment leaves three fresh names and no stale ones
    // after them.
    clear_PaymentView();
    for (int i = 0; i < kCount; ++i) {
        if (!raw(command::kAdditionalPaymentName, QString(QLatin1Char(kPayments[std::size_t(i)].letter)))) {
            alert_Failure();
            return false; // the later fields stay empty
        }
        name(i) = output();
    }
    return true;
}

void TQuillonPayments::btn_GET_ADDPAYMENTClick()
{
    try {
        read_ExtraPayments();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}

bool TQuillonPayments::check_ExtraPaymentTexts()
{
    c.payments.refused = -1;
    int empty = -1;
    for (int i = 0; i < kCount; ++i)
        if (name(i).trimmed().isEmpty())
            empty = i; // the last empty field keeps the focus
    if (empty < 0) {
        // Each name goes as the rest of its command: no control character, nothing 1251 cannot carry.
        for (int i = 0; i < kCount; ++i) {
            // Checks the trimmed and cut text that build_ExtraPaymentInput sends; a character past
            // the cut cannot cause a refusal.
            if (!fieldsJoinable({{QStringLiteral("Допълнително плащане ") + QString::number(i + 1),
                                  name(i).trimmed().left(kNameLength)}})) {
                c.payments.refused = i;
                return false;
            }
        }
        return true;
    }
    alert(QStringLiteral("Липсващ пояснителен текст за допълнително плащане. Моля въведете текста! "));
    c.payments.refused = empty;
    return false;
}

QString TQuillonPayments::build_ExtraPaymentInput(int index)
{
    // Letter, comma, name: index 4 holding " ТАЛОНИ " gives "m,ТАЛОНИ". The letter without a comma
    // is the reading form used by read_ExtraPayments.
    return QLatin1Char(kPayments[std::size_t(index)].letter) + QStringLiteral(",") +
        name(index).trimmed().left(kNameLength);
}

bool TQuillonPayments::write_ExtraPayments()
{
    const TToolSession::TUnit unit(c.session); // the names of every extra payment
    for (int i = 0; i < kCount; ++i) {
        // A save has already refused empty names; for a direct caller an empty one means nothing
        // is sent for that payment.
        if (name(i).trimmed().isEmpty())
            continue;
        if (!raw(command::kAdditionalPaymentName, build_ExtraPaymentInput(i))) {
            alert_Failure();
            return false; // the payments before stay written
        }
    }
    return true;
}

void TQuillonPayments::btn_SAVE_ADDPAYMENTClick()
{
    if (!check_ExtraPaymentTexts() || !confirm())
        return;
    try {
        write_ExtraPayments();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}

void TQuillonPayments::btn_DEF_ADDPAYMENTClick()
{
    if (!confirm())
        return;
    for (int i = 0; i < kCount; ++i)
        name(i) = QString::fromUtf8(kPayments[std::size_t(i)].defaultName);
    repaint();
}
