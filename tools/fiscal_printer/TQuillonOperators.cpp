#include "tools/fiscal_printer/TQuillonOperators.h"

#include "core/TExchange.h"
#include "core/TFiscalDevice.h"
#include "shell/Tsdm.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

namespace command = quillon::command;

namespace {

using Field = TQuillonOperatorData::Field;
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

bool TQuillonOperators::refuse(const QString& text, Field field)
{
    if (!text.isEmpty())
        alert(text);
    c.operatorData.refused = field;
    return false;
}

// The printer has the operators 1 to 16: a code outside them is never sent.
bool TQuillonOperators::check_OperatorCode()
{
    c.operatorData.refused = Field::None;
    int code = 0;
    if (!toInt(c.operatorData.code, code))
        return false;
    c.sdm.fTmpInt = code;
    if (code > kMaxOperator) {
        refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на оператор, ") +
                   QStringLiteral("който е по-голям от ") + QString::number(kMaxOperator) + QStringLiteral(" .") +
                   QStringLiteral("\r\n") + kCodeAlert,
               Field::Code);
        return false;
    }
    if (code < 1) {
        refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на оператор, ") +
                   QStringLiteral("който е по-малък от 1 .") + QStringLiteral("\r\n") + kCodeAlert,
               Field::Code);
        return false;
    }
    return true;
}

void TQuillonOperators::clear_OperatorView()
{
    TOPERATOR_INFO& info = c.sdm.myOperatorInfo;
    info = TOPERATOR_INFO{};
    TQuillonOperatorData& d = c.operatorData;
    info.OPERATOR_CODE = d.code;
    d.counters.fill(QStringLiteral("..."));
    d.name.clear();
    d.password.clear();
    d.newPassword.clear();
}

bool TQuillonOperators::read_Operator()
{
    bool result = false;
    try {
        if (check_OperatorCode()) {
            clear_OperatorView();
            // The answer's fields are split at "," and ";"; it carries the password in
            // field 10: hidden in the traffic.
            if (!rawSplit(command::kOperatorsData, c.operatorData.code, QStringLiteral(",;"),
                          {TToolAnswerSecret{10, 0, -1}})) {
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
                TQuillonOperatorData& d = c.operatorData;
                for (std::size_t i = 0; i < d.counters.size(); ++i)
                    d.counters[i] = *record[i];
                d.name = info.OPERATOR_NAME;
                d.password = info.OPERATOR_PASSWORD;
                d.newPassword.clear();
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
    read_Operator();
}

bool TQuillonOperators::check_OperatorInput()
{
    if (!check_OperatorCode())
        return false;
    const QString pass = c.operatorData.password.trimmed();
    const QString newPass = c.operatorData.newPassword.trimmed();
    const QString name = c.operatorData.name.trimmed();
    const auto no = [this](const QString& text, Field field) { return refuse(text, field); };
    if (pass.isEmpty())
        return no(kPasswordAlert, Field::Password);
    if (pass.size() > 8)
        return no(tooLong(8, kPasswordAlert), Field::Password);
    if (pass.size() < 4)
        return no(tooShort(kPasswordAlert), Field::Password);
    if (!newPass.isEmpty() && newPass.size() < 4)
        return no(tooShort(kNewPasswordAlert), Field::NewPassword);
    if (!newPass.isEmpty() && newPass.size() > 8)
        return no(tooLong(8, kNewPasswordAlert), Field::NewPassword);
    if (name.isEmpty())
        return no(QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"), Field::Name);
    if (name.size() > 30)
        return no(QStringLiteral("Според документацията за този принтер, не можете да използвате \"Име на оператор\", ") +
                      QStringLiteral("с дължина по-голяма от ") + QStringLiteral("30") + QStringLiteral(" .") +
                      QStringLiteral("\r\n") + QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"),
                  Field::Name);
    // The password stands between the code and the name (or the new password).
    if (!fieldsJoinable({{QStringLiteral("Парола"), pass}, {QString(), QString()}}))
        return refuse(QString(), Field::Password);
    if (!fieldsJoinable({{QStringLiteral("Име на оператор"), name}}))
        return refuse(QString(), Field::Name);
    if (!fieldsJoinable({{QStringLiteral("Нова парола"), newPass}}))
        return refuse(QString(), Field::NewPassword);
    return true;
}

bool TQuillonOperators::write_Operator()
{
    const QString code = c.operatorData.code;
    const QString pass = c.operatorData.password.trimmed();
    const QString name = c.operatorData.name.trimmed();
    const QString newPass = c.operatorData.newPassword.trimmed();
    const TToolSession::TUnit unit(c.session); // the operator's name and password
    if (!name.isEmpty() &&
        !raw(command::kSetOperatorName, code + QLatin1Char(',') + pass + QLatin1Char(',') + name, {pass})) {
        alert_Failure();
        return false; // no password change after a failed rename
    }
    if (!newPass.isEmpty() &&
        !raw(command::kSetOperatorPassword, code + QLatin1Char(',') + pass + QLatin1Char(',') + newPass,
             {pass, newPass})) {
        alert_Failure();
        return false;
    }
    return true;
}

void TQuillonOperators::btn_SET_OPRTRClick()
{
    if (!check_OperatorInput() || !confirm())
        return;
    try {
        write_Operator();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}
