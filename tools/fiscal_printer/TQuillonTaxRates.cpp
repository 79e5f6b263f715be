#include "tools/fiscal_printer/TQuillonTaxRates.h"

#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"

#include <stdexcept>

namespace {

const char kLatin[] = "ABCDEFGH";
const QString kCyrillic = QStringLiteral("АБВГДЕЖЗ");
const char* const kResetRates[] = {"0.00", "20.00", "20.00", "9.00", "0.00", "0.00", "0.00", "0.00"};
const char* const kNegativeRates[] = {"0.00", "20.00", "20.00", "09.00", "0.00", "0.00", "0.00", "0.00"};
// The texts the default check accepts for groups А to Г, and the question's words.
const QStringList kDefaults[] = {{QStringLiteral("0.00"), QStringLiteral("00.00")},
                                 {QStringLiteral("20.00")},
                                 {QStringLiteral("20.00")},
                                 {QStringLiteral("9.00"), QStringLiteral("09.00")}};
const char16_t* const kDefaultWords[] = {u"за група \"А\" [0.00].", u"за група \"Б\" [20.00].",
                                         u"за група \"В\" [20.00].", u"за група \"Г\" [9.00]."};

const QString kDecimals = QStringLiteral("ed_cDecimals_BUL");
const QString kCurrency = QStringLiteral("ed_LEVA");
// Set while the page shows no reading: a write would send defaults as if read.
const QString kUnread = QStringLiteral("btn_SET_DECIMALS");

} // namespace

QString TQuillonTaxRates::listOf(int group)
{
    return QStringLiteral("cbx_cTaxReg_") + QChar::fromLatin1(kLatin[group]) + QStringLiteral("_BUL");
}

QString TQuillonTaxRates::rateOf(int group)
{
    return group == 3 ? QStringLiteral("ed_TAX_D")
                      : QStringLiteral("ed_cTaxReg_") + QChar::fromLatin1(kLatin[group]) + QStringLiteral("_BUL");
}

QString TQuillonTaxRates::labelOf(int group)
{
    return QStringLiteral("lb_cTaxReg_") + QChar::fromLatin1(kLatin[group]) + QStringLiteral("_BUL");
}

void TQuillonTaxRates::calc_Stinki()
{
    int decimals = 0;
    if (toInt(state().cDecimals, decimals))
        state().Stinki = decimals != 0 ? 100 : 1;
}

void TQuillonTaxRates::reset_TaxRateView()
{
    state().cDecimals.clear();
    for (int g = 0; g < 8; ++g) {
        v().setEnabled(labelOf(g), false);
        v().setEnabled(rateOf(g), false);
        v().setEnabled(listOf(g), false);
        v().setIndex(listOf(g), 0);
        v().setText(rateOf(g), QLatin1String(kResetRates[g]));
    }
    v().setText(kCurrency, QStringLiteral("ЛЕВ"));
}

bool TQuillonTaxRates::read_TaxRates()
{
    reset_TaxRateView();
    if (!raw(83, QString())) {
        // Not silent: the defaults on the page are no reading, and the write stays refused.
        alert_Failure();
        v().setEnabled(kUnread, false);
        return false;
    }
    QString mask;
    QStringList rates;
    try {
        if (!field(1).isEmpty()) {
            int decimals = 0;
            if (!toInt(field(1), decimals))
                throw std::runtime_error(("'" + field(1) + "' is not a valid integer value").toStdString());
            state().cDecimals = field(1);
            calc_Stinki();
        }
        if (!field(2).isEmpty())
            v().setText(kCurrency, field(2));
        mask = field(3);
        for (int g = 0; g < 8; ++g)
            rates << field(4 + g);
    } catch (const std::exception&) {
        if (lastCode() != 0)
            alert_Error();
        v().setEnabled(kUnread, false);
        return false;
    }
    v().setText(kDecimals, state().cDecimals);
    v().setEnabled(kUnread, true);
    try {
        for (int g = 0; g < 8 && g < mask.size(); ++g) {
            v().setEnabled(labelOf(g), mask[g] == u'1');
            v().setEnabled(rateOf(g), mask[g] == u'1');
        }
        for (int g = 0; g < 8; ++g) {
            v().setEnabled(listOf(g), true);
            if (g < mask.size()) {
                if (!mask[g].isDigit())
                    throw std::runtime_error(("'" + QString(mask[g]) + "' is not a valid integer value").toStdString());
                v().setIndex(listOf(g), mask[g].digitValue());
            }
        }
        for (int g = 0; g < 8; ++g)
            if (!rates[g].isEmpty())
                v().setText(rateOf(g), rates[g]);
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    return true;
}

void TQuillonTaxRates::cbx_cTaxReg_A_BULChange()
{
    for (int g = 0; g < 8; ++g) {
        const bool on = v().index(listOf(g)) == 1;
        v().setEnabled(labelOf(g), on);
        v().setEnabled(rateOf(g), on);
    }
}

bool TQuillonTaxRates::order_Checked()
{
    auto on = [this](int g) { return v().index(listOf(g)) != 0; };
    auto checkedOn = [this](int g) { return v().index(listOf(g)) == 1; };
    const QString first = QStringLiteral("Реда на разрешените данъчни групи в България е последователен.");
    const char16_t* refusal = nullptr;
    if (checkedOn(3) && (!on(0) || !on(1) || !on(2)))
        refusal = u" Не може да разрешавате данъчна група \"Г\", а някоя от по-горните да е забранена!";
    else if (checkedOn(2) && (!on(0) || !on(1)))
        refusal = u" Не може да разрешавате данъчна група \"В\", а някоя от по-горните да е забранена!";
    else if (checkedOn(1) && !on(0))
        refusal = u" Не може да разрешавате данъчна група \"Б\", а някоя от по-горните да е забранена!";
    if (!refusal)
        return true;
    alert(first + QString::fromUtf16(refusal));
    return false;
}

bool TQuillonTaxRates::write_TaxRates()
{
    if (!v().get(kUnread).enabled) {
        alert(QStringLiteral("Данъчните ставки не са прочетени от принтера. Моля прочетете ги преди запис."));
        return false;
    }
    if (!order_Checked())
        return false;
    int decimals = -1;
    if (!toInt(v().text(kDecimals), decimals) || (decimals != 0 && decimals != 2)) {
        refuse(QStringLiteral("Моля въведете правилно полето \"Десеттични знаци\""), kDecimals);
        return false;
    }
    state().cDecimals = QString::number(decimals);
    const QString currency = v().text(kCurrency).trimmed();
    if (currency.isEmpty() || currency.size() > 5) {
        refuse(QStringLiteral("Моля въведете правилно полето \"Парична единица\""), kCurrency);
        return false;
    }
    if (!fieldsJoinable({{QStringLiteral("Парична единица"), currency}, {QString(), QString()}}))
        return false;
    QString mask;
    for (int g = 0; g < 8; ++g)
        mask += QString::number(v().index(listOf(g)));
    QStringList rates;
    for (int g = 0; g < 8; ++g) {
        // As typed ("20,5" too), with the printer's decimals; a negative rate takes the default.
        const QString caption = QStringLiteral("Данъчна група ") + QChar(u'А' + g);
        try {
            if (TToolDecimal::read(caption, v().text(rateOf(g))).negative())
                v().setText(rateOf(g), QLatin1String(kNegativeRates[g]));
            rates << typedDecimal(caption, v().text(rateOf(g)), decimals);
        } catch (const TToolError& e) {
            refuse(e.text(), rateOf(g));
            return false;
        }
    }
    for (int g = 0; g < 4; ++g) {
        if (v().index(listOf(g)) != 1 || kDefaults[g].contains(v().text(rateOf(g)).trimmed()))
            continue;
        if (!question(QStringLiteral("Програмата отчита, че сте въвели ставка, която е различна от тази по подразбиране ") +
                          QString::fromUtf16(kDefaultWords[g]) + QStringLiteral("\r\nСигурни ли сте в това?"),
                      false))
            return false;
    }
    if (!confirm(false))
        return false;
    // The currency goes as checked: trimmed.
    const QString input = QStringLiteral("0,") + QString::number(decimals) + QStringLiteral(",") + currency +
                          QStringLiteral(",") + mask + QStringLiteral(",") + rates.join(u',');
    if (!raw(83, input)) {
        alert_Error();
        return false;
    }
    information(QStringLiteral("Операцията премина успешно!"));
    return true;
}
