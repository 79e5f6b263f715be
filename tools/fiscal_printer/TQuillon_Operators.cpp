#include "tools/fiscal_printer/TQuillon_Operators.h"

#include "core/TExchange.h"
#include "core/TFiscalDevice.h"
#include "shell/Tsdm.h"
#include "tools/common/TToolMessages.h"

#include <exception>

const std::array<const char*, 9> TQuillon_Operators::kCounterLabels = {
    "lb_OP_BONS_1",       "lb_OP_SALES_NUMB_1", "lb_OP_SALES_SUM_1",  "lb_OP_OTST_NUMB_1",  "lb_OP_OTST_SALES_1",
    "lb_OP_NADB_NUMB_1",  "lb_OP_NADB_SALES_1", "lb_OP_KOREK_NUMB_1", "lb_OP_KOREK_SALES_1",
};

namespace {

const QString kPasswordAlert = QStringLiteral("Моля въведете правилна стойност за \"Парола\"!");
const QString kNewPasswordAlert = QStringLiteral("Моля въведете правилна стойност за \"Нова парола\"!");

QString tooLong(const QString& what, int limit, const QString& then)
{
    return QStringLiteral("Според документацията за този принтер, не можете да използвате \"") + what +
        QStringLiteral("\", ") + QStringLiteral("която е с дължина по-голяма от ") + QString::number(limit) +
        QStringLiteral(" .") + QStringLiteral("\r\n") + then;
}

QString tooShort(const QString& then)
{
    return QStringLiteral("Според документацията за този принтер, не можете да използвате \"Парола\", ") +
        QStringLiteral("която е с дължина по-малка от 4 .") + QStringLiteral("\r\n") + then;
}

} // namespace

bool TQuillon_Operators::refuse(const QString& text, const char* control)
{
    io_.messages().alert(text);
    focus = QLatin1String(control);
    return false;
}

// The printer has operators 1 to 16: a code outside them is never sent.
bool TQuillon_Operators::check_OperatorCode()
{
    bool ok = false;
    io_.sdm().fTmpInt = cbx_OP_CODE.toInt(&ok);
    if (!ok)
        return false;
    const int code = io_.sdm().fTmpInt;
    if (code > kMaxOperator)
        return refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на "
                                     "оператор, ") +
                          QStringLiteral("който е по-голям от ") + QString::number(kMaxOperator) +
                          QStringLiteral(" .") + QStringLiteral("\r\n") +
                          QStringLiteral("Моля въведете правилна стойност за \"Код на оператор\"!"),
                      "cbx_OP_CODE");
    if (code < 1)
        return refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате код на "
                                     "оператор, ") +
                          QStringLiteral("който е по-малък от 1 .") + QStringLiteral("\r\n") +
                          QStringLiteral("Моля въведете правилна стойност за \"Код на оператор\"!"),
                      "cbx_OP_CODE");
    return true;
}

void TQuillon_Operators::clear_OperatorView()
{
    TOPERATOR_INFO& info = io_.sdm().myOperatorInfo;
    info = TOPERATOR_INFO{};
    info.OPERATOR_CODE = cbx_OP_CODE;
    counters.fill(QStringLiteral("..."));
    ed_OP_NAME_1.clear();
    ed_OP_PASS_1.clear();
    ed_OP_NEWPASS_1.clear();
}

bool TQuillon_Operators::read_Operator()
{
    focus.clear();
    TDelimitersScope delimiters(io_.core(), {QStringLiteral(";")});
    try {
        if (!check_OperatorCode())
            return false;
        clear_OperatorView();
        // The answer carries the password in field 10: hidden in the traffic.
        io_.core().mask_AnswerInTraffic({TAnswerSecret{10, 0, -1}});
        if (!io_.send(112, cbx_OP_CODE))
            return false;
        TOPERATOR_INFO& info = io_.sdm().myOperatorInfo;
        QString* record[] = {&info.OP_BONS_NUMBER, &info.TOTAL_NUMB,     &info.TOTAL_SALES,  &info.OTSTYPKA_NUMB,
                             &info.OTSTYPKA_SALES, &info.NADBAVKA_NUMB,  &info.NADBAVKA_SALES, &info.KOREKCIA_NUMB,
                             &info.KOREKCIA_SALES, &info.OPERATOR_NAME, &info.OPERATOR_PASSWORD};
        for (std::size_t i = 0; i < 9; ++i)
            *record[i] = QStringLiteral("...");
        const QStringList& f = io_.fields();
        for (int i = 0; i < f.size() && i <= 10; ++i)
            if (!f[i].isEmpty())
                *record[i] = f[i];
        for (std::size_t i = 0; i < 9; ++i)
            counters[i] = *record[i];
        ed_OP_NAME_1 = info.OPERATOR_NAME;
        ed_OP_PASS_1 = info.OPERATOR_PASSWORD;
        ed_OP_NEWPASS_1.clear();
        return true;
    } catch (const std::exception& e) {
        io_.messages().alert(QString::fromStdString(e.what()));
        return false;
    }
}

bool TQuillon_Operators::check_OperatorInput()
{
    focus.clear();
    if (!check_OperatorCode())
        return false;
    const QString pass = ed_OP_PASS_1.trimmed();
    const QString newPass = ed_OP_NEWPASS_1.trimmed();
    const QString name = ed_OP_NAME_1.trimmed();
    if (pass.isEmpty())
        return refuse(kPasswordAlert, "ed_OP_PASS_1");
    if (pass.size() > 8)
        return refuse(tooLong(QStringLiteral("Парола"), 8, kPasswordAlert), "ed_OP_PASS_1");
    if (pass.size() < 4)
        return refuse(tooShort(kPasswordAlert), "ed_OP_PASS_1");
    if (!newPass.isEmpty() && newPass.size() < 4)
        return refuse(tooShort(kNewPasswordAlert), "ed_OP_NEWPASS_1");
    if (!newPass.isEmpty() && newPass.size() > 8)
        return refuse(tooLong(QStringLiteral("Парола"), 8, kNewPasswordAlert), "ed_OP_NEWPASS_1");
    if (name.isEmpty())
        return refuse(QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"), "ed_OP_NAME_1");
    if (name.size() > 30)
        return refuse(QStringLiteral("Според документацията за този принтер, не можете да използвате \"Име на "
                                     "оператор\", ") +
                          QStringLiteral("с дължина по-голяма от ") + QStringLiteral("30") + QStringLiteral(" .") +
                          QStringLiteral("\r\n") +
                          QStringLiteral("Моля въведете правилна стойност за \"Име на оператор\"!"),
                      "ed_OP_NAME_1");
    // The fields are joined with ",": a separator in the password would shift the name.
    for (const QChar c : pass)
        if (c == u',' || c.category() == QChar::Other_Control)
            return refuse(QStringLiteral("Полето \"Парола\" не може да съдържа запетая или управляващ знак!"),
                          "ed_OP_PASS_1");
    return true;
}

bool TQuillon_Operators::write_Operator()
{
    return io_.guarded([this] {
        const QString pass = ed_OP_PASS_1.trimmed();
        const QString name = ed_OP_NAME_1.trimmed();
        const QString newPass = ed_OP_NEWPASS_1.trimmed();
        // The passwords are hidden in the traffic of both commands.
        if (!name.isEmpty() && !io_.send(102, cbx_OP_CODE + QLatin1Char(',') + pass + QLatin1Char(',') + name, {pass}))
            return false;
        return newPass.isEmpty() ||
            io_.send(101, cbx_OP_CODE + QLatin1Char(',') + pass + QLatin1Char(',') + newPass, {pass, newPass});
    });
}

bool TQuillon_Operators::save_Operator()
{
    return check_OperatorInput() && io_.confirm() && write_Operator();
}
