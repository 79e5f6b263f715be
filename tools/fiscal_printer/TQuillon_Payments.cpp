#include "tools/fiscal_printer/TQuillon_Payments.h"

#include "tools/common/TToolMessages.h"

#include <exception>

const std::array<TQuillon_Payments::Payment, TQuillon_Payments::kCount> TQuillon_Payments::kPayments = {{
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

bool TQuillon_Payments::read_ExtraPayments()
{
    clear_PaymentView();
    return io_.guarded([this] {
        for (std::size_t i = 0; i < kPayments.size(); ++i) {
            if (!io_.send(85, QString(QLatin1Char(kPayments[i].letter))))
                return false;
            ed_ADDPAYMENT[i] = io_.output();
        }
        return true;
    });
}

bool TQuillon_Payments::check_ExtraPaymentTexts()
{
    focus.clear();
    for (std::size_t i = 0; i < ed_ADDPAYMENT.size(); ++i)
        if (ed_ADDPAYMENT[i].trimmed().isEmpty())
            focus = QStringLiteral("ed_ADDPAYMENT_") + QString::number(i + 1);
    if (focus.isEmpty())
        return true;
    io_.messages().alert(QStringLiteral("Липсващ пояснителен текст за допълнително плащане. Моля въведете текста! "));
    return false;
}

QString TQuillon_Payments::build_ExtraPaymentInput(int index) const
{
    return QLatin1Char(kPayments[std::size_t(index)].letter) + QStringLiteral(",") +
        ed_ADDPAYMENT[std::size_t(index)].trimmed().left(kNameLength);
}

bool TQuillon_Payments::write_ExtraPayments()
{
    return io_.guarded([this] {
        for (int i = 0; i < kCount; ++i)
            if (!ed_ADDPAYMENT[std::size_t(i)].trimmed().isEmpty() && !io_.send(85, build_ExtraPaymentInput(i)))
                return false;
        return true;
    });
}

bool TQuillon_Payments::save_ExtraPayments()
{
    return check_ExtraPaymentTexts() && io_.confirm() && write_ExtraPayments();
}

bool TQuillon_Payments::default_ExtraPayments()
{
    if (!io_.confirm())
        return false;
    for (std::size_t i = 0; i < kPayments.size(); ++i)
        ed_ADDPAYMENT[i] = QString::fromUtf8(kPayments[i].defaultName);
    io_.repaint();
    return true;
}
