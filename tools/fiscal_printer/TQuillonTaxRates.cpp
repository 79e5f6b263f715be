#include "tools/fiscal_printer/TQuillonTaxRates.h"

#include "support/NumberRefusal.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <QRegularExpression>

namespace command = quillon::command;

namespace {

constexpr int kAnswerFields = 12; // a number, the decimals, the currency, the mask and the eight rates

const char* const kResetRates[] = {"0.00", "20.00", "20.00", "9.00", "0.00", "0.00", "0.00", "0.00"};
const char* const kNegativeRates[] = {"0.00", "20.00", "20.00", "09.00", "0.00", "0.00", "0.00", "0.00"};
// The texts the default check accepts for groups А to Г, and the question's words.
const QStringList kDefaults[] = {{QStringLiteral("0.00"), QStringLiteral("00.00")},
                                 {QStringLiteral("20.00")},
                                 {QStringLiteral("20.00")},
                                 {QStringLiteral("9.00"), QStringLiteral("09.00")}};
const char16_t* const kDefaultWords[] = {u"за група \"А\" [0.00].", u"за група \"Б\" [20.00].",
                                         u"за група \"В\" [20.00].", u"за група \"Г\" [9.00]."};

// The caption a group's rate is named by: "Данъчна група А" .. "Данъчна група З".
QString rateCaption(int group)
{
    return QStringLiteral("Данъчна група ") + QChar(u'А' + group);
}

} // namespace

void TQuillonTaxRates::calc_Stinki()
{
    int decimals = 0;
    if (toInt(state().cDecimals, decimals))
        state().Stinki = decimals != 0 ? 100 : 1;
}

void TQuillonTaxRates::reset_TaxRateView()
{
    TQuillonTaxRatesData& d = c.taxRates;
    state().cDecimals.clear();
    for (int g = 0; g < 8; ++g)
        d.groups[g] = TQuillonTaxGroup{0, QLatin1String(kResetRates[g]), false, false};
    d.currency = QStringLiteral("ЛЕВ");
}

QStringList TQuillonTaxRates::answer_Fields() const
{
    QStringList fields;
    for (int i = 0; i < fieldCount(); ++i)
        fields << field(i).trimmed();
    return fields;
}

QString TQuillonTaxRates::answer_Problem(const QStringList& fields) const
{
    if (fields.size() < kAnswerFields) {
        if (output().startsWith(u'F'))
            return QStringLiteral("Принтерът отказа командата.");
        return QStringLiteral("Отговорът има %1 от %2-те полета.").arg(fields.size()).arg(kAnswerFields);
    }
    // An empty field is skipped (the page keeps its reset value); any other must be of its kind.
    int value = 0;
    if (!fields[1].isEmpty() && !toInt(fields[1], value))
        return numtext::notAnInteger(QStringLiteral("Десетични знаци"), fields[1]);
    // One list per group, each "0" (forbidden) or "1" (allowed): nothing else can be shown.
    static const QRegularExpression mask(QStringLiteral("^[01]{8}$"));
    if (!fields[3].isEmpty() && !mask.match(fields[3]).hasMatch())
        return QStringLiteral("Полето \"Данъчни групи\": \"%1\" не е осем знака 0 (забранена) или 1 (разрешена).")
            .arg(fields[3]);
    for (int g = 0; g < 8; ++g)
        if (!fields[4 + g].isEmpty() && !TToolDecimal::parse(fields[4 + g]))
            return numtext::notANumber(rateCaption(g), fields[4 + g]);
    return {};
}

bool TQuillonTaxRates::read_TaxRates()
{
    TQuillonTaxRatesData& d = c.taxRates;
    reset_TaxRateView();
    d.read = false;
    if (!raw(command::kDecimalsAndTaxRates, QString())) {
        // Not silent: the defaults on the page are no reading, and the write stays refused.
        alert_Failure();
        return false;
    }
    // The page counts as read once every field it shows is taken from the answer or,
    // where the answer leaves it empty, keeps its reset value.
    const QStringList fields = answer_Fields();
    const QString problem = answer_Problem(fields);
    if (!problem.isEmpty()) {
        alert(QStringLiteral("Данъчните ставки не са прочетени от принтера (отговор: \"%1\").\r\n").arg(output()) +
              problem);
        return false;
    }
    if (!fields[1].isEmpty()) {
        state().cDecimals = fields[1];
        calc_Stinki();
        d.decimals = fields[1];
    }
    if (!fields[2].isEmpty())
        d.currency = fields[2];
    for (int g = 0; g < 8; ++g) {
        TQuillonTaxGroup& group = d.groups[g];
        if (!fields[3].isEmpty())
            group.list = fields[3][g].digitValue();
        group.rateOn = group.list == 1;
        group.listOn = true;
        if (!fields[4 + g].isEmpty())
            group.rate = fields[4 + g];
    }
    d.read = true;
    return true;
}

void TQuillonTaxRates::cbx_cTaxReg_A_BULChange()
{
    for (TQuillonTaxGroup& group : c.taxRates.groups)
        group.rateOn = group.list == 1;
}

bool TQuillonTaxRates::order_Checked()
{
    const auto& groups = c.taxRates.groups;
    auto on = [&groups](int g) { return groups[g].list != 0; };
    auto checkedOn = [&groups](int g) { return groups[g].list == 1; };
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

void TQuillonTaxRates::refuse_Field(const QString& text, int field)
{
    alert(text);
    c.taxRates.refused = field;
}

bool TQuillonTaxRates::typed_Fields(int& decimals, QString& currency)
{
    TQuillonTaxRatesData& d = c.taxRates;
    if (!toInt(d.decimals, decimals) || (decimals != 0 && decimals != 2)) {
        refuse_Field(QStringLiteral("Моля въведете правилно полето \"Десеттични знаци\""),
                     TQuillonTaxRatesData::kDecimals);
        return false;
    }
    state().cDecimals = QString::number(decimals);
    currency = d.currency.trimmed();
    if (currency.isEmpty() || currency.size() > 5) {
        refuse_Field(QStringLiteral("Моля въведете правилно полето \"Парична единица\""),
                     TQuillonTaxRatesData::kCurrency);
        return false;
    }
    return fieldsJoinable({{QStringLiteral("Парична единица"), currency}, {QString(), QString()}});
}

bool TQuillonTaxRates::typed_Rates(int decimals, QStringList& rates)
{
    for (int g = 0; g < 8; ++g) {
        // As typed ("20,5" too), with the printer's decimals; a negative rate takes the default.
        QString& rate = c.taxRates.groups[g].rate;
        const QString caption = rateCaption(g);
        try {
            if (TToolDecimal::read(caption, rate).negative())
                rate = QLatin1String(kNegativeRates[g]);
            rates << typedDecimal(caption, rate, decimals);
        } catch (const TToolError& e) {
            refuse_Field(e.text(), g);
            return false;
        }
    }
    return true;
}

bool TQuillonTaxRates::defaults_Confirmed()
{
    for (int g = 0; g < 4; ++g) {
        const TQuillonTaxGroup& group = c.taxRates.groups[g];
        if (group.list != 1 || kDefaults[g].contains(group.rate.trimmed()))
            continue;
        if (!question(QStringLiteral("Програмата отчита, че сте въвели ставка, която е различна от тази по подразбиране ") +
                          QString::fromUtf16(kDefaultWords[g]) + QStringLiteral("\r\nСигурни ли сте в това?"),
                      false))
            return false;
    }
    return true;
}

bool TQuillonTaxRates::write_TaxRates()
{
    TQuillonTaxRatesData& d = c.taxRates;
    d.refused = -1;
    if (!d.read) {
        alert(QStringLiteral("Данъчните ставки не са прочетени от принтера. Моля прочетете ги преди запис."));
        return false;
    }
    if (!order_Checked())
        return false;
    int decimals = -1;
    QString currency;
    if (!typed_Fields(decimals, currency))
        return false;
    QString mask;
    for (const TQuillonTaxGroup& group : d.groups)
        mask += QString::number(group.list);
    QStringList rates;
    if (!typed_Rates(decimals, rates) || !defaults_Confirmed() || !confirm(false))
        return false;
    // The currency goes as checked: trimmed.
    const QString input = QStringLiteral("0,") + QString::number(decimals) + QStringLiteral(",") + currency +
                          QStringLiteral(",") + mask + QStringLiteral(",") + rates.join(u',');
    if (!raw(command::kDecimalsAndTaxRates, input)) {
        alert_Error();
        return false;
    }
    information(QStringLiteral("Операцията премина успешно!"));
    return true;
}
