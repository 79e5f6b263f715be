#include "tools/fiscal_printer/TQuillonPayments.h"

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

void TQuillonPayments::enable(bool on)
{
    for (const char* name : {"btn_GET_ADDPAYMENT", "btn_SAVE_ADDPAYMENT", "btn_DEF_ADDPAYMENT"})
        v().setEnabled(QLatin1String(name), on);
    repaint();
}

void TQuillonPayments::clear_PaymentView()
{
    for (int i = 0; i < kCount; ++i)
        v().setText(edit(i), QString());
}

bool TQuillonPayments::read_ExtraPayments()
{
    clear_PaymentView();
    for (int i = 0; i < kCount; ++i) {
        if (!raw(85, QString(QLatin1Char(kPayments[std::size_t(i)].letter)))) {
            alert_Failure();
            return false; // the later fields stay empty
        }
        v().setText(edit(i), output());
    }
    return true;
}

void TQuillonPayments::btn_GET_ADDPAYMENTClick()
{
    enable(false);
    try {
        read_ExtraPayments();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    enable(true);
}

bool TQuillonPayments::check_ExtraPaymentTexts()
{
    QString empty;
    for (int i = 0; i < kCount; ++i)
        if (v().text(edit(i)).trimmed().isEmpty())
            empty = edit(i); // the last empty field keeps the focus
    if (empty.isEmpty()) {
        // Each name goes as the rest of its command: no control character, nothing 1251 cannot carry.
        for (int i = 0; i < kCount; ++i) {
            if (!fieldsJoinable({{QStringLiteral("Допълнително плащане ") + QString::number(i + 1),
                                  v().text(edit(i)).trimmed().left(kNameLength)}})) {
                v().setFocus(edit(i));
                return false;
            }
        }
        return true;
    }
    refuse(QStringLiteral("Липсващ пояснителен текст за допълнително плащане. Моля въведете текста! "), empty);
    return false;
}

QString TQuillonPayments::build_ExtraPaymentInput(int index)
{
    return QLatin1Char(kPayments[std::size_t(index)].letter) + QStringLiteral(",") +
        v().text(edit(index)).trimmed().left(kNameLength);
}

bool TQuillonPayments::write_ExtraPayments()
{
    for (int i = 0; i < kCount; ++i) {
        if (v().text(edit(i)).trimmed().isEmpty())
            continue;
        if (!raw(85, build_ExtraPaymentInput(i))) {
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
    enable(false);
    try {
        write_ExtraPayments();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    enable(true);
}

void TQuillonPayments::btn_DEF_ADDPAYMENTClick()
{
    if (!confirm())
        return;
    for (int i = 0; i < kCount; ++i)
        v().setText(edit(i), QString::fromUtf8(kPayments[std::size_t(i)].defaultName));
    repaint();
}
