/*
 * Finishes a receipt left open on the printer and prints a test receipt whose sales cancel out.
 * The recovery reads the transaction status, then closes, cancels or pays depending on the kind of
 * receipt and the amount already paid, and reads the status again. The test receipt first builds
 * its number into lastUNP, then opens, sells, asks for the subtotal, pays and closes, and a failed
 * step ends it. Recovery sends raw commands, while the test mostly uses named ones with parameters
 * set by name.
 */
#include "tools/fiscal_printer/TQuillonReceipt.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TIOItem.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/IntegerText.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonCommands.h"
#include "tools/fiscal_printer/TQuillonTransaction.h"

namespace command = quillon::command;

namespace {

// Keys by which the commands are set up and executed; kOpen also serves to look up the length
// limit of the UNP.
const QString kOpen = QStringLiteral("048_receipt_Fiscal_Open");
const QString kSale = QStringLiteral("049_receipt_Sale");
const QString kTotal = QStringLiteral("053_receipt_Total_PAmount");
const QString kClose = QStringLiteral("056_receipt_Fiscal_Close");

} // namespace

// ---- Recovery -------------------------------------------------------------------------------

void TQuillonReceipt::btn_PANICClick()
{
    c.panic.panicEnabled = false;
    // Wrapped in a lambda so that its early returns still reach the last line, which leaves the
    // button off.
    [this] {
        if (!c.logic<TQuillonTransaction>().read_TransactionStatus()) {
            alert_Stopped(QStringLiteral("Програмата не успява да получи статуса на фискалната транзакция."));
            return;
        }
        const TFTransactionStatus& st = c.sdm.myFTransactionStatus;
        if (st.vOpen == 0)
            return;
        // Target 1 takes the non-fiscal close and needs no question; target 2 goes on to the
        // fiscal recovery, which asks first. Another value sends nothing but the status request
        // below.
        if (st.vBON_TARGET == 1) {
            if (!raw(command::kNonFiscalClose, QString()))
                alert_Failure();
        } else if (st.vBON_TARGET == 2) {
            finish_OpenFiscalReceipt();
        }
        c.logic<TQuillonTransaction>().read_TransactionStatus();
    }();
    // Usable again only when the page is shown again and finds an open receipt.
    c.panic.panicEnabled = false;
}

void TQuillonReceipt::finish_OpenFiscalReceipt()
{
    // A copy, so the amounts shown in the question and used for the choice stay the same whatever
    // later updates the shared status.
    const TFTransactionStatus st = c.sdm.myFTransactionStatus;
    // Under 0.01 means no payment has begun, which is the case where cancelling is tried.
    if (st.vTender < 0.01L) {
        if (!question(QStringLiteral("Програмата открива, че има отворен фискален бон.\r\n") +
                          QStringLiteral("Желаете ли програмата да се опита да го откаже?"),
                      true))
            return;
        // The receipt open on the device is ended before a close or a disconnect acts.
        const TToolSession::TUnit unit(c.session, true);
        // A successful cancel ends the work here. If it fails, the rest is paid in cash, and the
        // close is sent when that payment succeeds.
        if (!cancel_FiscalReceipt() && pay_RestInCash())
            close_FiscalReceipt();
        return;
    }
    if (!(st.vAmount <= st.vTender)) {
        // The question shows the rest to pay, which the cash payment then covers.
        const QString rest = QString::number(double(st.vAmount - st.vTender), 'g', 15);
        if (!question(QStringLiteral("Програмата открива, че има отворен фискален бон и вече започнато, но "
                                     "недовършено плащане.\r\n") +
                          QStringLiteral("Сумата за заплащане е: ") + rest + QStringLiteral("\r\n") +
                          QStringLiteral("Желаете ли програмата да се опита да:") + QStringLiteral("\r\n") +
                          QStringLiteral(" 1. довърши плащането в брой;") + QStringLiteral("\r\n") +
                          QStringLiteral(" 2. да затвори фискалния бон?"),
                      true))
            return;
        const TToolSession::TUnit unit(c.session, true);
        if (pay_RestInCash())
            close_FiscalReceipt();
        return;
    }
    // The tendered sum covers the amount, so the close is the one step left.
    if (question(QStringLiteral("Програмата открива, че има отворен фискален бон и вече завършено плащане.\r\n") +
                     QStringLiteral("Желаете ли програмата да се опита да затвори бона?"),
                 true))
        close_FiscalReceipt();
}

// A command without data; a printer that refuses it answers "F", which fails it as
// a failed exchange does (the next step of the recovery depends on it). A failed link
// is said once, with its error and the command where it stopped; the steps after it
// send nothing and say nothing.
bool TQuillonReceipt::send_Alone(uint16_t command, const QString& failure)
{
    try {
        if (raw(command, QString()) && !output().startsWith(u'F'))
            return true;
        alert_Stopped(failure, failure);
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    return false;
}

bool TQuillonReceipt::pay_RestInCash()
{
    return send_Alone(command::kTotal,
                      QStringLiteral("Програмата не успява да извърши плащане на цялата сума в брой."));
}

bool TQuillonReceipt::close_FiscalReceipt()
{
    return send_Alone(command::kFiscalClose, QStringLiteral("Програмата не успява да затвори фискалния бон."));
}

bool TQuillonReceipt::cancel_FiscalReceipt()
{
    return send_Alone(command::kFiscalCancel, QStringLiteral("Програмата не успява да анулира фискалния бон."));
}

// ---- Test receipt ------------------------------------------------------------------------------

QString TQuillonReceipt::build_UNP(const QString& serialNumber, int operatorNumber, qlonglong sequence)
{
    // Operator 1 and sequence 42 give the serial number followed by "-0001-0000042". Padding does
    // not cut: a five-digit operator number keeps its five digits and makes the result longer.
    return serialNumber + QLatin1Char('-') + QString::number(operatorNumber).rightJustified(4, u'0') +
        QLatin1Char('-') + QString::number(sequence).rightJustified(7, u'0');
}

int TQuillonReceipt::run_Named(const QString& command, const std::vector<std::pair<QString, QString>>& inputs,
                               const QStringList& outputs)
{
    try {
        // The first parameter refused ends the call with its code, and the command is not
        // executed. Outputs are fetched after a successful execution.
        for (const auto& [name, value] : inputs)
            if (setParam(command, name, value) != 0)
                return lastCode();
        if (executeByName(command) == 0) {
            QString value;
            for (const QString& name : outputs)
                getParam(command, name, value);
        }
    } catch (const std::exception& e) {
        c.messages.plainMessage(QString::fromUtf8(e.what()));
    }
    return lastCode();
}

int TQuillonReceipt::open_TestReceipt(const QString& unp)
{
    // Takes the operator's code, password and till from c.dm, so init_OperatorValues has to
    // succeed beforehand, as btn_TESTBON_2Click arranges.
    return run_Named(kOpen,
                     {{QStringLiteral("OperatorNumber"), QString::number(c.dm.fOperator_Code)},
                      {QStringLiteral("OperatorPassword"), c.dm.fOperator_Password},
                      {QStringLiteral("TillNumber"), QString::number(c.dm.fTill_Number)},
                      {QStringLiteral("UNP"), unp}},
                     {QStringLiteral("AllReceiptCount"), QStringLiteral("FiscalReceiptCount")});
}

int TQuillonReceipt::sell_TestItem(const QString& price)
{
    return run_Named(kSale,
                     {{QStringLiteral("TextRow1"), QStringLiteral("Примерна продажба - ред 1")},
                      {QStringLiteral("TextRow2"), QStringLiteral("Примерна продажба - ред 2")},
                      {QStringLiteral("TaxGroup"), QStringLiteral("Б")},
                      {QStringLiteral("SinglePrice"), price},
                      {QStringLiteral("Quantity"), QStringLiteral("1.000")}},
                     {});
}

int TQuillonReceipt::pay_TestReceipt(const QString& amount)
{
    return run_Named(kTotal,
                     {{QStringLiteral("TextRow1"), QStringLiteral("Примерен текст - ред 1")},
                      {QStringLiteral("TextRow2"), QStringLiteral("Примерен текст - ред 2")},
                      {QStringLiteral("PaidMode"), QStringLiteral("P")},
                      {QStringLiteral("InputAmount"), amount}},
                     {QStringLiteral("deviceCode"), QStringLiteral("outputAmount")});
}

int TQuillonReceipt::close_TestReceipt()
{
    return run_Named(kClose, {}, {QStringLiteral("AllReceiptCount"), QStringLiteral("FiscalReceiptCount")});
}

int TQuillonReceipt::max_UNPLength()
{
    TCommandsItem* open = core().find(kOpen);
    const TIOItem* unp = open ? open->iParams.find(QStringLiteral("UNP")) : nullptr;
    // 0 stands for no known limit, when the command or its parameter is not found; prepare_TestUNP
    // then skips the length check.
    return unp ? unp->Properties.MaxLengthValue : 0;
}

void TQuillonReceipt::btn_TESTBON_2Click()
{
    try {
        // The order matters: the operator code from init_OperatorValues goes into the UNP, and
        // print_TestReceipt uses the lastUNP that prepare_TestUNP leaves. A refusal at one step
        // stops the rest.
        if (ask_TestReceipt() && c.dm.init_OperatorValues() && prepare_TestUNP())
            print_TestReceipt();
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
}

bool TQuillonReceipt::ask_TestReceipt()
{
    return question(QStringLiteral("Програмата ще се опита да:\r\n") +
                        QStringLiteral("1. Отвори фискален бон с параметри по подразбиране;") + QStringLiteral("\r\n") +
                        QStringLiteral("2. УНП номерът ще се генерира автоматично;") + QStringLiteral("\r\n") +
                        QStringLiteral("3. Продажбата ще се анулира автоматично;") + QStringLiteral("\r\n") +
                        QStringLiteral("\r\n") + QStringLiteral("Да продължим ли с опита?"),
                    true);
}

bool TQuillonReceipt::prepare_TestUNP()
{
    // Sent without data, the opening command is used here to fetch the last sequence number, not
    // to open a receipt.
    if (!raw(command::kFiscalOpen, QString())) {
        alert_Error();
        information(QStringLiteral("Може би фискалното устройство има нужда от проверка на работния "
                                   "фирмуер? (фискален център)"));
        return false;
    }
    // An answer of "41" makes the next sequence 42; an empty or unreadable one counts as 0, so the
    // sequence starts at 1.
    const qint64 last = numtext::toInt64(output().trimmed()).value_or(0);
    lastUNP = build_UNP(core().dd().i90().SerialNumber(), c.dm.fOperator_Code, last + 1);
    // A number the receipt opening cannot take is refused before anything is printed.
    const int maxLength = max_UNPLength();
    if (maxLength > 0 && lastUNP.size() > maxLength) {
        alert(QStringLiteral("УНП \"") + lastUNP + QStringLiteral("\" е по-дълъг от ") + QString::number(maxLength) +
              QStringLiteral(" знака, колкото приема командата за отваряне на фискален бон.\r\n") +
              QStringLiteral("Тестовата бележка не е отпечатана."));
        return false;
    }
    return true;
}

void TQuillonReceipt::print_TestReceipt()
{
    // From its opening to its close the receipt is one unit on the device: a close or a
    // disconnect asked meanwhile acts once it is closed.
    const TToolSession::TUnit unit(c.session);
    if (open_TestReceipt(lastUNP) != 0) {
        alert_Error();
        return;
    }
    // The second sale reverses the first, so the test adds nothing to the receipt's total.
    for (const QString& price : {QStringLiteral("0.01"), QStringLiteral("-0.01")}) {
        if (sell_TestItem(price) != 0) {
            alert_Error();
            return;
        }
    }
    if (!raw(command::kSubtotal, QStringLiteral("00"))) {
        alert_Error();
        return;
    }
    // The amount to pay comes from this answer, so an unexpected layout stops the test before
    // payment.
    if (fieldCount() != 9) {
        // The receipt stays open: say so and leave the emergency button to finish it.
        alert(QStringLiteral("Междинната сума (команда 51) върна ") + QString::number(fieldCount()) +
              QStringLiteral(" полета вместо 9.\r\n") +
              QStringLiteral("Фискалният бон остава отворен - приключете го с бутона \"Авариен бутон\"."));
        c.logic<TQuillonTransaction>().read_TransactionStatus();
        return;
    }
    // The first field is in hundredths: "150" becomes "1.50". An unreadable field becomes "0.00".
    const QString amount = fixed(static_cast<long double>(numtext::toInt64(field(0)).value_or(0)) / 100, 2);
    if (pay_TestReceipt(amount) != 0) {
        alert_Error();
        return;
    }
    // Reached after an accepted payment, so the close is not tried on a receipt whose payment
    // failed.
    if (close_TestReceipt() != 0)
        alert_Error();
}
