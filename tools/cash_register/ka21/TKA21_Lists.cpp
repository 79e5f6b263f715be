#include "tools/cash_register/ka21/TKA21_Lists.h"

#include "core/TFiscalDevice.h"
#include "core/TExchange.h"
#include "core/model/TCommandsItem.h"
#include "support/IntegerText.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <cmath>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");

// A surcharge or discount percentage: digits with "." or ",", two decimals at most,
// sent with both.
QString percentTyped(const QString& field, const QString& text)
{
    return QString::asprintf("%.2f", cramount::readPercent(field, text, ka21limit::kPercent).toDouble());
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Allowed is written "0", forbidden "1".
QString allowedFlag(bool allowed)
{
    return allowed ? QStringLiteral("0") : QStringLiteral("1");
}

const TKA21_Payment* paymentWithId(const std::vector<TKA21_Payment>& rows, int id)
{
    for (const TKA21_Payment& p : rows)
        if (p.ID == id)
            return &p;
    return nullptr;
}

} // namespace

const QStringList& TKA21_Lists::napFieldTexts()
{
    return napPaymentTypes();
}

int TKA21_Lists::fdmtPaymentNewNAPfieldsSetText(const QString& text)
{
    return napPaymentTypeOf(text);
}

double TKA21_Lists::priceTyped(int department, const QString& text)
{
    // Digits with "." or ","; what lies beyond the hundredths is cut when it is sent.
    return TToolDecimal::readInRange(QStringLiteral("Цена (департамент %1)").arg(department), text, QStringLiteral("0"),
                                     cramount::kSumLimit)
        .toDouble();
}

long long TKA21_Lists::priceHundredths(double price)
{
    // A small allowance keeps 0.29 (28.999... hundredths in binary) at 29.
    return static_cast<long long>(std::floor(price * 100.0 + 1e-6));
}

int TKA21_Lists::fieldNumber(const QStringList& fields, int k)
{
    const std::optional<int> value = numtext::toInt32(fields.value(k));
    if (!value)
        throw TKA21_Error(QStringLiteral("поле %1: \"%2\" не е цяло число").arg(k + 1).arg(fields.value(k)));
    return *value;
}

template <class Row, class Take>
bool TKA21_Lists::readRows(int table, int count, int fields, bool missingEnds, std::vector<Row>& rows, Take take)
{
    rows.clear();
    for (int i = 1; i <= count; ++i) {
        QStringList f;
        if (!x_.readRow(table, i, f))
            return missingEnds;
        try {
            if (f.size() < fields)
                throw TKA21_Error(QStringLiteral("%1 полета вместо %2").arg(f.size()).arg(fields));
            rows.push_back(take(i, f));
        } catch (const TKA21_Error& e) {
            throw TKA21_Error(QStringLiteral("Грешен отговор за таблица %1, ред %2: %3")
                                  .arg(table)
                                  .arg(i)
                                  .arg(QString::fromStdString(e.what())));
        }
    }
    return true;
}

bool TKA21_Lists::readOperator(std::vector<TKA21_Operator>& rows)
{
    return x_.guarded(QStringLiteral("readOperator"), [&] {
        rows.clear();
        for (int i = 1; i <= kOperators; ++i) {
            // Field 3 of the answer is the operator's password: hidden in the traffic.
            TToolSecrets secrets;
            secrets.answer.push_back({3, 0, -1});
            const TToolReply row = x_.readRowRaw(ka21table::kOperators, i, secrets);
            if (!x_.tableAccepted(row))
                return true; // the list ends at the first row that is not there
            TCommandsItem* c = x_.named(QStringLiteral("Get_OperatorsData"));
            if (!c)
                return false;
            TKA21Access::setInput(*c, 0, QString::number(i));
            if (!x_.execute(*c) || TKA21Access::output(*c, 0) == QLatin1String("F"))
                return true;
            // an answer without the name and the password reads no operator: its row
            // would write an empty name and present an empty password as the old one
            TKA21Access::needFields(row.fields(), ka21table::kOperators, i, 4);
            TKA21_Operator op;
            op.ID = i;
            op.Name = row.field(2);
            op.OldPass = op.NewPass = row.field(3);
            const auto out = [&](int n) { return TKA21Access::output(*c, n).trimmed(); };
            op.cnt_FReceipts = out(0);
            op.cnt_Sales = out(1);
            op.sum_Sales = out(2);
            op.cnt_Discounts = out(3);
            op.sum_Discounts = out(4);
            op.cnt_Surcharges = out(5);
            op.sum_Surcharges = out(6);
            op.cnt_Voids = out(7);
            op.sum_Voids = out(8);
            rows.push_back(op);
        }
        return true;
    });
}

// The two commands of an operator's row, their inputs filled; the captions of its typed fields.
bool TKA21_Lists::fillOperator(TCommandsItem& pass, TCommandsItem& name, const TKA21_Operator& op,
                               std::vector<TKA21Input>& passFields, std::vector<TKA21Input>& nameFields)
{
    const QString id = QString::number(op.ID);
    TKA21Access::setInput(pass, 0, id);
    TKA21Access::setInput(pass, 1, op.OldPass);
    TKA21Access::setInput(pass, 2, op.NewPass);
    TKA21Access::setInput(name, 0, id);
    TKA21Access::setInput(name, 1, op.NewPass);
    TKA21Access::setInput(name, 2, op.Name);
    const TKA21Input password{2, QStringLiteral("Парола"), kOperatorPasswordLength, op.ID};
    passFields = {password};
    nameFields = {{1, password.caption, password.maxLength, op.ID}, {2, QStringLiteral("Име"), kOperatorNameLength, op.ID}};
    // every row checked before the first one is sent
    QString refusal = TKA21Access::inputsRefusal(name, nameFields);
    if (refusal.isEmpty())
        refusal = TKA21Access::inputsRefusal(pass, passFields);
    if (refusal.isEmpty())
        return true;
    x_.messages().alert(refusal);
    return false;
}

bool TKA21_Lists::btnSaveOperClick(std::vector<TKA21_Operator>& rows)
{
    return x_.guarded(QStringLiteral("btnSaveOperClick"), [&] {
        if (rows.empty())
            return false;
        TCommandsItem* pass = x_.named(QStringLiteral("Set_OperatorPassword"));
        TCommandsItem* name = pass ? x_.named(QStringLiteral("Set_OperatorName")) : nullptr;
        if (!name)
            return false;
        std::vector<TKA21Input> passFields, nameFields;
        for (const TKA21_Operator& op : rows)
            if (!fillOperator(*pass, *name, op, passFields, nameFields))
                return false;
        for (TKA21_Operator& op : rows) {
            // An operator's password and name go together: a close or a disconnect acts after both.
            const TToolSession::TUnit unit(x_.session());
            fillOperator(*pass, *name, op, passFields, nameFields);
            if (!x_.execute(*pass, {}, passFields))
                return false;
            op.OldPass = op.NewPass; // the device now knows the new one
            if (!x_.execute(*name, {}, nameFields))
                return false;
        }
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Lists::readPayments(std::vector<TKA21_Payment>& rows)
{
    return x_.guarded(QStringLiteral("readPayments"), [&] {
        return readRows(ka21table::kPayments, kPayments, 3, false, rows, [](int i, const QStringList& f) {
            TKA21_Payment p;
            p.ID = i;
            p.Text = f.value(2);
            return p;
        });
    });
}

bool TKA21_Lists::readPaymentsNew(std::vector<TKA21_Payment>& rows)
{
    return x_.guarded(QStringLiteral("readPaymentsNew"), [&] {
        rows.clear();
        QStringList common;
        if (!x_.readRow(ka21table::kCommon, 1, common))
            return false;
        // The payments' НАП fields stand in the common row; one that is no number fails the
        // read naming that row (a TToolError, which the payment row's wrapping leaves as it is).
        const auto nap = [&common](int i) {
            try {
                return TKA21Access::integerField(common, ka21table::kCommon, 1, i + 8);
            } catch (const TKA21_Error& e) {
                throw TToolError(QString::fromStdString(e.what()));
            }
        };
        return readRows(ka21table::kPayments, kPayments, 5, false, rows, [&nap](int i, const QStringList& f) {
            TKA21_Payment p;
            p.ID = i;
            p.Text = f.value(2);
            // the flags are numbers, "0" allowed: one that is none is no reading of it
            p.Enabled = fieldNumber(f, 3) == 0;
            p.EnabledChange = fieldNumber(f, 4) == 0;
            p.NAPfields = i == 1 ? 0 : nap(i);
            return p;
        });
    });
}

bool TKA21_Lists::btnSavePaymentClick(const std::vector<TKA21_Payment>& rows)
{
    return x_.guarded(QStringLiteral("btnSavePaymentClick"), [&] {
        return x_.NewDevice ? savePaymentsNew(rows) : savePaymentsOld(rows);
    });
}

bool TKA21_Lists::paymentsRefused(const std::vector<TKA21_Payment>& rows, const QString& caption)
{
    std::vector<TKA21_Field> all; // every payment checked before the first one is sent
    for (int n = 2; n <= kPayments; ++n)
        if (const TKA21_Payment* p = paymentWithId(rows, n))
            all.push_back({caption.arg(n), p->Text, kPaymentTextLength});
    return x_.refused(all);
}

// Payment 1 keeps its name. Each row is written to the payment of its own number, so a
// grid with rows missing gives no payment another row's data.
bool TKA21_Lists::savePaymentsOld(const std::vector<TKA21_Payment>& rows)
{
    if (paymentsRefused(rows, QStringLiteral("Текст (плащане %1)")))
        return false;
    for (int n = 2; n <= kPayments; ++n) {
        const TKA21_Payment* p = paymentWithId(rows, n);
        if (p && !x_.writeRowChecked(ka21table::kPayments, n, {{QStringLiteral("Текст"), p->Text, kPaymentTextLength}}))
            return false;
    }
    x_.showInfo(kSaved);
    return true;
}

// Table 21 is read and its row built before the first payment goes: a row the device
// does not give whole, or with a field that may not go back, writes nothing. The
// payments and their kinds are then one setting of the device.
bool TKA21_Lists::savePaymentsNew(const std::vector<TKA21_Payment>& rows)
{
    if (paymentsRefused(rows, QStringLiteral("Име (плащане %1)")))
        return false;
    QStringList common;
    if (!x_.readRow(ka21table::kCommon, 1, common))
        return false;
    // the row goes back whole: an answer short of its last field would write empty ones
    TKA21Access::needFields(common, ka21table::kCommon, 1, 21);
    const auto kept = [&common](int i) {
        return TKA21_Field{QStringLiteral("таблица %1, ред 1, поле %2").arg(ka21table::kCommon).arg(i + 1),
                           common.value(i)};
    };
    std::vector<TKA21_Field> row;
    for (int i = 2; i <= 9; ++i)
        row.push_back(kept(i));
    // A payment missing from the grid keeps the kind the device holds.
    for (int n = 2; n <= kPayments; ++n) {
        const TKA21_Payment* p = paymentWithId(rows, n);
        row.push_back(p ? TKA21_Field{QString(), QString::number(p->NAPfields)} : kept(n + 8));
    }
    for (int i = 15; i <= 20; ++i)
        row.push_back(kept(i));
    if (x_.refused(row))
        return false;
    const TToolSession::TUnit unit(x_.session()); // the payments' rows and their kinds
    for (int n = 2; n <= kPayments; ++n) {
        const TKA21_Payment* p = paymentWithId(rows, n);
        if (p &&
            !x_.writeRowChecked(ka21table::kPayments, n,
                                {{QStringLiteral("Име"), p->Text, kPaymentTextLength},
                                 {QString(), allowedFlag(p->Enabled)},
                                 {QString(), allowedFlag(p->EnabledChange)}}))
            return false;
    }
    if (!x_.writeRowChecked(ka21table::kCommon, 1, row))
        return false;
    x_.showInfo(kSaved);
    return true;
}

bool TKA21_Lists::readDepartment(std::vector<TKA21_Department>& rows)
{
    return x_.guarded(QStringLiteral("readDepartment"), [&] {
        return readRows(ka21table::kDepartments, kDepartments, 5, true, rows, [](int i, const QStringList& f) {
            TKA21_Department d;
            d.ID = i;
            d.Text = f.value(2);
            d.VAT = fieldNumber(f, 3);
            d.Price = TKA21Access::toNumber(f.value(4));
            return d;
        });
    });
}

bool TKA21_Lists::nothingToWrite()
{
    x_.showInfo(QStringLiteral("Таблицата е празна: нищо не е записано."));
    return false;
}

bool TKA21_Lists::btnSetDeptClick(const std::vector<TKA21_Department>& rows)
{
    if (rows.empty())
        return nothingToWrite();
    return x_.guarded(QStringLiteral("btnSetDeptClick"), [&] {
        std::vector<TKA21_Field> all;
        for (const TKA21_Department& d : rows)
            all.push_back({QStringLiteral("Име (департамент %1)").arg(all.size() + 1), d.Text, kDepartmentNameLength});
        if (x_.refused(all))
            return false;
        int n = 0;
        for (const TKA21_Department& d : rows) {
            if (++n > kDepartments)
                break;
            if (!x_.writeRowChecked(ka21table::kDepartments, n,
                                    {{QStringLiteral("Име"), d.Text, kDepartmentNameLength},
                                     {QString(), QString::number(d.VAT)},
                                     {QString(), QString::number(priceHundredths(d.Price))},
                                     {QString(), QStringLiteral("0.00")}}))
                return false;
        }
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Lists::readKeys(std::vector<TKA21_Key>& rows)
{
    return x_.guarded(QStringLiteral("readKeys"), [&] {
        rows.clear();
        QString garbled; // the first answer that read nothing of its key
        for (int i = 1; i <= kKeys; ++i) {
            const TToolReply reply = x_.readRowRaw(ka21table::kKeys, i);
            if (!x_.StatusUpdate(reply))
                return false;
            if (!x_.StatusUpdate_255(reply.answer))
                continue; // a refused key is left out
            // An answer without the item code field, or with one that is no number, reads
            // nothing of the key: it is left out as a refused one, and told at the end. An
            // empty code the device sends is a key with no item.
            try {
                TKA21Access::needFields(reply.fields(), ka21table::kKeys, i, 3);
                if (!reply.field(2).isEmpty())
                    TKA21Access::integerField(reply.fields(), ka21table::kKeys, i, 2);
            } catch (const TKA21_Error& e) {
                if (garbled.isEmpty())
                    garbled = e.text();
                continue;
            }
            rows.push_back({i, reply.field(2)});
        }
        if (!garbled.isEmpty())
            throw TKA21_Error(garbled);
        return true;
    });
}

bool TKA21_Lists::btnSaveDkeysClick(const std::vector<TKA21_Key>& rows)
{
    if (rows.empty())
        return nothingToWrite();
    return x_.guarded(QStringLiteral("btnSaveDkeysClick"), [&] {
        std::vector<TKA21_Field> all;
        for (const TKA21_Key& k : rows)
            all.push_back({QStringLiteral("Код на артикул (клавиш %1)").arg(k.key), k.item});
        if (x_.refused(all))
            return false;
        for (const TKA21_Key& k : rows)
            if (!x_.writeRowChecked(ka21table::kKeys, k.key, {{QStringLiteral("Код на артикул"), k.item}}))
                return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Lists::readStockGrps(std::vector<TKA21_StockGroup>& rows)
{
    return x_.guarded(QStringLiteral("readStockGrps"), [&] {
        return readRows(ka21table::kStockGroups, kStockGroups, 3, true, rows,
                        [](int i, const QStringList& f) { return TKA21_StockGroup{i, f.value(2)}; });
    });
}

bool TKA21_Lists::btnSaveStockClick(const std::vector<TKA21_StockGroup>& rows)
{
    return x_.guarded(QStringLiteral("btnSaveStockClick"), [&] {
        std::vector<TKA21_Field> all;
        for (const TKA21_StockGroup& g : rows)
            all.push_back({QStringLiteral("Наименование (група %1)").arg(g.ID), g.Name, kStockGroupNameLength});
        if (x_.refused(all))
            return false;
        for (const TKA21_StockGroup& g : rows)
            if (!x_.writeRowChecked(ka21table::kStockGroups, g.ID, {{QStringLiteral("Наименование"), g.Name, kStockGroupNameLength}, {QString(), QStringLiteral("0.00")}}))
                return false;
        return true; // no message on success
    });
}

bool TKA21_Lists::readCorrections(TKA21_Corrections& v)
{
    return x_.guarded(QStringLiteral("readCorrections"), [&] {
        for (int row = 1; row <= 2; ++row) {
            const TToolReply reply = x_.readRowRaw(ka21table::kCorrections, row);
            if (!x_.StatusUpdate(reply))
                return false;
            if (!x_.StatusUpdate_255(reply.answer))
                continue;
            const bool forbidden = reply.field(2) == QLatin1String("1");
            const QString value = reply.field(3);
            if (row == 1) {
                v.chbxSurchEnabled = forbidden;
                v.ledSurchargeValue = value;
            } else {
                v.chbxDiscEnabled = forbidden;
                v.ledDiscountValue = value;
            }
        }
        return true;
    });
}

bool TKA21_Lists::btnSaveCorrectionsClick(const TKA21_Corrections& v)
{
    return x_.guarded(QStringLiteral("btnSaveCorrectionsClick"), [&] {
        const QString surcharge = percentTyped(QStringLiteral("Надбавка в %"), v.ledSurchargeValue);
        const QString discount = percentTyped(QStringLiteral("Отстъпка в %"), v.ledDiscountValue);
        const TToolSession::TUnit unit(x_.session()); // both rows of the setting
        if (!x_.writeRowChecked(ka21table::kCorrections, 1, {{QString(), flag(v.chbxSurchEnabled)}, {QString(), surcharge}}) ||
            !x_.writeRowChecked(ka21table::kCorrections, 2, {{QString(), flag(v.chbxDiscEnabled)}, {QString(), discount}}))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Lists::readCurrency(TKA21_Currency& v)
{
    return x_.guarded(QStringLiteral("readCurrency"), [&] {
        const TToolReply reply = x_.readRowRaw(ka21table::kCurrency, 1);
        if (!x_.StatusUpdate_255(reply.answer)) {
            x_.StatusUpdate(reply);
            return false;
        }
        v.ledLocalCurrency = reply.field(2);
        v.ledForeignCurrency = reply.field(3);
        v.ledExchangeRate = reply.field(4);
        return true;
    });
}

bool TKA21_Lists::btnSetCurrencyClick(const TKA21_Currency& v)
{
    return x_.guarded(QStringLiteral("btnSetCurrencyClick"), [&] {
        // digits with "." or ",", five decimals at most; sent with all five ("2" as "2.00000")
        const QString rate =
            QString::asprintf("%.5f", cramount::readRate(QStringLiteral("Курс"), v.ledExchangeRate).toDouble());
        const std::vector<TKA21_Field> row{{QStringLiteral("Локална:"), v.ledLocalCurrency, kCurrencyLength},
                                           {QStringLiteral("Чуждестранна:"), v.ledForeignCurrency, kCurrencyLength},
                                           {QString(), rate}};
        if (!x_.writeRowChecked(ka21table::kCurrency, 1, row))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}
