#include "tools/cash_register/kb32/TKB32Lists.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"

#include <QRegularExpression>

namespace {

// A tax group as typed: a whole number of 1 to 8, blanks around it allowed; TToolError
// naming the field otherwise.
int taxGroup(const QString& field, const QString& text)
{
    const std::optional<int> group = numtext::toInt32(text.trimmed());
    if (!group || *group < 1 || *group > 8)
        throw TToolError(
            QStringLiteral("Полето \"%1\": \"%2\" не е данъчна група (цяло число от 1 до 8).").arg(field, text));
    return *group;
}

} // namespace

bool TKB32Lists::readOperator(std::vector<TKB32OperatorRow>& rows)
{
    const auto name = [&](int i, TKB32OperatorRow& row) {
        row.ID = i + 1;
        return read(QStringLiteral("OperName"), i, row.Name);
    };
    return readRows("readOperator", rows, kOperators, name, [&](int i, TKB32OperatorRow& row) {
        const int n = i + 1;
        QString value;
        if (!readSecret(QStringLiteral("OperPasw"), i, value))
            return false;
        row.OldPass = row.NewPass = value;
        const TToolReply stats = reply(kb32cmd::operatorStatistics, {QString::number(n)});
        if (!check(stats, kb32cmd::operatorStatistics))
            return false;
        if (const QString problem = countersProblem(stats); !problem.isEmpty()) {
            device_.refuseAnswer(QStringLiteral("команда %1 (оператор %2)").arg(kb32cmd::operatorStatistics).arg(n),
                                 problem);
            return false;
        }
        for (int f = 0; f < 8; ++f)
            row.counters[f] = stats.field(f + 1).trimmed();
        return true;
    });
}

QString TKB32Lists::countersProblem(const TToolReply& stats)
{
    if (const QString problem = TKB32Device::answerProblem(stats, 8); !problem.isEmpty())
        return problem;
    // Counts whole, sums with at most three decimals; at most 18 digits, as the grid keeps them.
    static const QRegularExpression count(QStringLiteral("^[+-]?\\d{1,18}$"));
    static const QRegularExpression sum(QStringLiteral("^[+-]?\\d{1,15}(\\.\\d{1,3})?$"));
    for (int f = 1; f <= 8; ++f) {
        const QString text = stats.field(f).trimmed();
        if (!(f % 2 == 1 ? count : sum).match(text).hasMatch())
            return QStringLiteral("полето %1 (\"%2\") не е число").arg(f).arg(TKB32Device::shown(stats.field(f)));
    }
    return {};
}

bool TKB32Lists::bbtnSaveOperClick(std::vector<TKB32OperatorRow>& rows)
{
    return guarded("bbtnSaveOperClick", [&] {
        QStringList names, passwords;
        for (const TKB32OperatorRow& row : rows) {
            names << row.Name;
            passwords << row.NewPass;
        }
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Име"), names, kOperatorLength) ||
            !rowsFit(QStringLiteral("Парола"), passwords, 0))
            return false;
        for (const TKB32OperatorRow& row : rows)
            if (!row.OldPass) {
                device_.messages().alert(
                    QStringLiteral("Паролата на оператор %1 не е прочетена от устройството: нищо не е записано.")
                        .arg(row.ID));
                return false;
            }
        for (std::size_t r = 0; r < rows.size() && r < std::size_t(kOperators); ++r) {
            TKB32OperatorRow& row = rows[r];
            if (!write(QStringLiteral("OperName"), row.ID - 1, blankIfEmpty(row.Name)))
                return false;
            const QString id = QString::number(row.ID);
            const QString oldPass = *row.OldPass;
            if (!device_.checkFields({{QStringLiteral("Парола"), row.NewPass}, {QStringLiteral("Парола"), oldPass}}))
                return false;
            TToolSecrets secrets;
            for (const QString& pass : {oldPass, row.NewPass})
                if (!pass.isEmpty())
                    secrets.request << pass;
            if (!check(device_.command(kb32cmd::operatorPassword, {id, oldPass, row.NewPass}, secrets),
                       kb32cmd::operatorPassword))
                return false;
            row.OldPass = row.NewPass;
        }
        saved();
        return true;
    });
}

bool TKB32Lists::readPayments(std::vector<TKB32PaymentRow>& rows)
{
    const auto name = [&](int p, TKB32PaymentRow& row) {
        row.ID = p;
        return read(QStringLiteral("PayName"), p, row.Text);
    };
    return readRows("readPayments", rows, kPayments, name, [&](int p, TKB32PaymentRow& row) {
        bool forbidden = false;
        if (!readFlag(QStringLiteral("Payment_forbidden"), p, forbidden))
            return false;
        row.Forbidden = forbidden;
        int nap = 0;
        if (!readInt(QStringLiteral("PYxx_Server"), p, nap))
            return false;
        row.NAPfields = nap;
        return true;
    });
}

bool TKB32Lists::bbtnSavePaymentClick(const std::vector<TKB32PaymentRow>& rows)
{
    return guarded("bbtnSavePaymentClick", [&] {
        QStringList names;
        for (const TKB32PaymentRow& row : rows)
            names << row.Text;
        // The first payment (cash) is not written: its row is not checked either.
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Име"), names.mid(1), kPaymentLength, 2))
            return false;
        for (int p = 1; p < kPayments && p < int(rows.size()); ++p) {
            const TKB32PaymentRow& row = rows[std::size_t(p)];
            const QString unread = !row.Forbidden ? QStringLiteral("Забранено")
                                   : !row.NAPfields ? QStringLiteral("НАП полета")
                                                    : QString();
            if (!unread.isEmpty()) {
                device_.messages().alert(
                    QStringLiteral("Полето \"%1\" на плащане %2 не е прочетено от устройството: нищо не е записано.")
                        .arg(unread)
                        .arg(row.ID));
                return false;
            }
        }
        QStringList refused;
        for (int p = 1; p < kPayments && p < int(rows.size()); ++p) {
            const TKB32PaymentRow& row = rows[std::size_t(p)];
            const TToolSession::TUnit unit(device_.session()); // the payment's three values
            if (!write(QStringLiteral("PayName"), p, row.Text) ||
                !write(QStringLiteral("Payment_forbidden"), p, flag(*row.Forbidden)))
                return false;
            // A device without the revenue agency's payment types refuses this one:
            // the other payments are still written, the refusal is reported.
            const TToolReply nap = device_.setVariable(QStringLiteral("PYxx_Server"), p, QString::number(*row.NAPfields));
            if (!device_.check(nap, QStringLiteral("PYxx_Server")))
                refused << QStringLiteral("%1: %2").arg(p).arg(nap.message);
        }
        if (!refused.isEmpty()) {
            device_.messages().alert(QStringLiteral("Устройството не прие \"НАП полета\" на плащане ") +
                                     refused.join(QStringLiteral("; ")));
            return false;
        }
        saved();
        return true;
    });
}

int TKB32Lists::napFieldsOf(const QString& text)
{
    return napPaymentTypeOf(text);
}

const QStringList& TKB32Lists::napPickList()
{
    return napPaymentTypes();
}

bool TKB32Lists::readDepartment(std::vector<TKB32DepartmentRow>& rows)
{
    const auto name = [&](int i, TKB32DepartmentRow& row) {
        row.ID = i + 1;
        return read(QStringLiteral("Dept_name"), i, row.Text);
    };
    return readRows("readDepartment", rows, kDepartments, name, [&](int i, TKB32DepartmentRow& row) {
        qint64 price = 0;
        if (!readNumber(QStringLiteral("Dept_price"), i, price))
            return false;
        row.Price = fixedDecimal(price, 2);
        int vat = 0;
        if (!readInt(QStringLiteral("Dept_vat"), i, vat))
            return false;
        row.VAT = QString::number(vat);
        return true;
    });
}

bool TKB32Lists::bbtnSetDeptClick(const std::vector<TKB32DepartmentRow>& rows)
{
    return guarded("bbtnSetDeptClick", [&] {
        QStringList names;
        for (const TKB32DepartmentRow& row : rows)
            names << row.Text;
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Име"), names, kDepartmentLength))
            return false;
        // every price and tax group read before anything is written: a price of digits
        // with "." or ",", what lies beyond the hundredths cut off, no more than the
        // device's 999999999 hundredths; a group a whole number of 1 to 8
        std::vector<qint64> prices;
        std::vector<int> groups;
        for (const TKB32DepartmentRow& row : rows) {
            prices.push_back(typedUnits(QStringLiteral("Цена (департамент %1)").arg(row.ID), row.Price,
                                        cramount::kSumDecimals, cramount::kSumLimit));
            groups.push_back(taxGroup(QStringLiteral("Дан. група (департамент %1)").arg(row.ID), row.VAT));
        }
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const TKB32DepartmentRow& row = rows[k];
            const int i = row.ID - 1;
            const TToolSession::TUnit unit(device_.session()); // the department's three values
            if (!write(QStringLiteral("Dept_name"), i, blankIfEmpty(row.Text)) ||
                !write(QStringLiteral("Dept_price"), i, QString::number(prices[k])) ||
                !write(QStringLiteral("Dept_vat"), i, QString::number(groups[k])))
                return false;
        }
        saved();
        return true;
    });
}

bool TKB32Lists::readKeys(int maxProgrammableKeys, std::vector<TKB32KeyRow>& rows)
{
    return readRows("readKeys", rows, maxProgrammableKeys, [&](int k, TKB32KeyRow& row) {
        row.key = k + 1;
        return readNumberText(QStringLiteral("KAxx_PluCode"), k, row.plu);
    });
}

bool TKB32Lists::bbtnSaveDkeysClick(const std::vector<TKB32KeyRow>& rows)
{
    return guarded("bbtnSaveDkeysClick", [&] {
        QStringList codes;
        for (const TKB32KeyRow& row : rows)
            codes << row.plu;
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Код на артикул"), codes, 0))
            return false;
        for (std::size_t n = 0; n < rows.size(); ++n)
            if (!write(QStringLiteral("KAxx_PluCode"), int(n), rows[n].plu))
                return false;
        saved();
        return true;
    });
}

bool TKB32Lists::readStockGrps(std::vector<TKB32StockRow>& rows)
{
    return readRows("readStockGrps", rows, kStockGroups, [&](int g, TKB32StockRow& row) {
        row.ID = g + 1;
        return read(QStringLiteral("ItemGroups_name"), g, row.Name);
    });
}

bool TKB32Lists::btnSaveStockClick(const std::vector<TKB32StockRow>& rows)
{
    return guarded("btnSaveStockClick", [&] {
        QStringList names;
        for (const TKB32StockRow& row : rows)
            names << row.Name;
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Наименование"), names, kStockGroupLength))
            return false;
        for (std::size_t n = 0; n < rows.size(); ++n)
            if (!write(QStringLiteral("ItemGroups_name"), int(n), blankIfEmpty(rows[n].Name)))
                return false;
        saved();
        return true;
    });
}
