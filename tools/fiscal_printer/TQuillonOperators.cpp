#include "tools/fiscal_printer/TQuillonOperators.h"

#include "core/TExchange.h"
#include "core/TFiscalDevice.h"
#include "shell/Tsdm.h"

const std::array<const char*, 9> TQuillonOperators::kCounterLabels = {
    "lb_OP_BONS_1",      "lb_OP_SALES_NUMB_1", "lb_OP_SALES_SUM_1",  "lb_OP_OTST_NUMB_1",  "lb_OP_OTST_SALES_1",
    "lb_OP_NADB_NUMB_1", "lb_OP_NADB_SALES_1", "lb_OP_KOREK_NUMB_1", "lb_OP_KOREK_SALES_1",
};

namespace {

const QString kCode = QStringLiteral("cbx_OP_CODE");
const QString kName = QStringLiteral("ed_OP_NAME_1");
const QString kPass = QStringLiteral("ed_OP_PASS_1");
const QString kNewPass = QStringLiteral("ed_OP_NEWPASS_1");
const QString kPasswordAlert = QStringLiteral("Моля въведете правилна стойност за \"Парола\"!");
const QString kNewPasswordAlert = QStringLiteral("Моля въведете правилна стойност за \"Нова парола\"!");
const QString kCodeAlert = QStringLiteral("Моля въведете правилна стойност за \"Код на оператор\"!");

QString tooLong(int limit, const QString& then)
{
    return QStringLiteral("Според документацията за този принтер, не можете да използвате \"Парола\", ") +
        QStringLiteral("която е с дължина по-голяма от ") + QString::number(limit) + QStringLiteral(" .") +
        QStringLiteral("\r\n") + then;
}

QString tooShort(const QString& then)
{
    return QStringLiteral("Според документацията за този принтер, не можете да използвате \"Парола\", ") +
        QStringLiteral("която е с дължина по-малка от 4 .") + QStringLiteral("\r\n") + then;
}

} // namespace

void TQuillonOperators::enable(bool on)
{
    for (const QString& name : {kCode, kName, kPass, kNewPass, QStringLiteral("btn_GET_OPRTR"),
                                QStringLiteral("btn_SET_OPRTR"), QStringLiteral("chbx_ShowPasswords")})
        v().setEnabled(name, on);
    repaint();
}

// The printer has the operators 1 to 16: a code outside them is never sent.
bool TQuillonOperators::check_OperatorCode()
{
    int code = 0;
    if (!toInt(v().text(kCode), code))
        return false;
    c.sdm.fTmpInt = code;
    if (code > kMaxOperator) {
        refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на оператор, ") +
                   QStringLiteral("който е по-голям от ") + QString::number(kMaxOperator) + QStringLiteral(" .") +
                   QStringLiteral("\r\n") + kCodeAlert,
               kCode);
        return false;
    }
    if (code < 1) {
        refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на оператор, ") +
                   QStringLiteral("който е по-малък от 1 .") + QStringLiteral("\r\n") + kCodeAlert,
               kCode);
        return false;
    }
    return true;
}

void TQuillonOperators::clear_OperatorView()
{
    TOPERATOR_INFO& info = c.sdm.myOperatorInfo;
    info = TOPERATOR_INFO{};
    info.OPERATOR_CODE = v().text(kCode);
    for (const char* label : kCounterLabels)
        v().setText(QLatin1String(label), QStringLiteral("..."));
    v().setText(kName, QString());
    v().setText(kPass, QString());
    v().setText(kNewPass, QString());
}

bool TQuillonOperators::read_Operator()
{
    bool result = false;
    try {
        if (check_OperatorCode()) {
            clear_OperatorView();
            // The answer's fields are split at "," and ";"; it carries the password in
            // field 10: hidden in the traffic.
            if (!rawSplit(112, v().text(kCode), QStringLiteral(",;"), {TToolAnswerSecret{10, 0, -1}})) {
                alert_Failure();
            } else {
                TOPERATOR_INFO& info = c.sdm.myOperatorInfo;
                QString* record[] = {&info.OP_BONS_NUMBER, &info.TOTAL_NUMB,     &info.TOTAL_SALES,
                                     &info.OTSTYPKA_NUMB,  &info.OTSTYPKA_SALES, &info.NADBAVKA_NUMB,
                                     &info.NADBAVKA_SALES, &info.KOREKCIA_NUMB,  &info.KOREKCIA_SALES,
                                     &info.OPERATOR_NAME,  &info.OPERATOR_PASSWORD};
                for (int i = 0; i < 9; ++i)
                    *record[i] = QStringLiteral("...");
                const QStringList& f = fields();
                for (int i = 0; i < f.size() && i <= 10; ++i)
                    if (!f[i].isEmpty())
                        *record[i] = f[i];
                for (int i = 0; i < 9; ++i)
                    v().setText(QLatin1String(kCounterLabels[std::size_t(i)]), *record[i]);
                v().setText(kName, info.OPERATOR_NAME);
                v().setText(kPass, info.OPERATOR_PASSWORD);
                v().setText(kNewPass, QString());
                result = true;
            }
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    return result;
}

void TQuillonOperators::btn_GET_OPRTRClick()
{
    enable(false);
    read_Operator();
    enable(true);
}

bool TQuillonOperators::check_OperatorInput()
{
    if (!check_OperatorCode())
        return false;
    const QString pass = v().text(kPass).trimmed();
    const QString newPass = v().text(kNewPass).trimmed();
    const QString name = v().text(kName).trimmed();
    const auto no = [this](const QString& text, const QString& focus) {
        refuse(text, focus);
        return false;
    };
    if (pass.isEmpty())
        return no(kPasswordAlert, kPass);
    if (pass.size() > 8)
        return no(tooLong(8, kPasswordAlert), kPass);
    if (pass.size() < 4)
        return no(tooShort(kPasswordAlert), kPass);
    if (!newPass.isEmpty() && newPass.size() < 4)
        return no(tooShort(kNewPasswordAlert), kNewPass);
    if (!newPass.isEmpty() && newPass.size() > 8)
        return no(tooLong(8, kNewPasswordAlert), kNewPass);
    if (name.isEmpty())
        return no(QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"), kName);
    if (name.size() > 30)
        return no(QStringLiteral("Според документацията за този принтер, не можете да използвате \"Име на оператор\", ") +
                      QStringLiteral("с дължина по-голяма от ") + QStringLiteral("30") + QStringLiteral(" .") +
                      QStringLiteral("\r\n") + QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"),
                  kName);
    // The password stands between the code and the name (or the new password).
    if (!fieldsJoinable({{QStringLiteral("Парола"), pass}, {QString(), QString()}})) {
        v().setFocus(kPass);
        return false;
    }
    if (!fieldsJoinable({{QStringLiteral("Име на оператор"), name}})) {
        v().setFocus(kName);
        return false;
    }
    if (!fieldsJoinable({{QStringLiteral("Нова парола"), newPass}})) {
        v().setFocus(kNewPass);
        return false;
    }
    return true;
}

bool TQuillonOperators::write_Operator()
{
    const QString code = v().text(kCode);
    const QString pass = v().text(kPass).trimmed();
    const QString name = v().text(kName).trimmed();
    const QString newPass = v().text(kNewPass).trimmed();
    if (!name.isEmpty() && !raw(102, code + QLatin1Char(',') + pass + QLatin1Char(',') + name, {pass})) {
        alert_Failure();
        return false; // no password change after a failed rename
    }
    if (!newPass.isEmpty() && !raw(101, code + QLatin1Char(',') + pass + QLatin1Char(',') + newPass, {pass, newPass})) {
        alert_Failure();
        return false;
    }
    return true;
}

void TQuillonOperators::btn_SET_OPRTRClick()
{
    if (!check_OperatorInput() || !confirm())
        return;
    enable(false);
    try {
        write_Operator();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    enable(true);
}
