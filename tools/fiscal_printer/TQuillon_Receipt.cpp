#include "tools/fiscal_printer/TQuillon_Receipt.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TIOItem.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolMessages.h"

#include <exception>

namespace {

const QString kOpen = QStringLiteral("048_receipt_Fiscal_Open");
const QString kSale = QStringLiteral("049_receipt_Sale");
const QString kTotal = QStringLiteral("053_receipt_Total_PAmount");
const QString kClose = QStringLiteral("056_receipt_Fiscal_Close");

} // namespace

// ---- Transaction status -------------------------------------------------------------

bool TQuillon_Receipt::read_TransactionStatus()
{
    TFTransactionStatus& st = io_.sdm().myFTransactionStatus;
    bool result = false;
    try {
        btn_PANIC_enabled = false;
        st = TFTransactionStatus{};
        lb_FTRAN_OPEN = QStringLiteral("Неизвестно състояние.");
        lb_FTRAN_ITEMS = QStringLiteral("0");
        lb_FTRAN_AMOUNT = lb_FTRAN_TENDER = QStringLiteral("0.00");
        if (!io_.raw(76, QStringLiteral("T"))) {
            io_.alert_StandardFailure();
        } else {
            const QStringList& f = io_.fields();
            for (int i = 0; i < f.size() && i < 4; ++i) {
                if (f[i].isEmpty())
                    continue;
                if (i == 0)
                    st.vOpen = f[i].toInt();
                else if (i == 1)
                    st.vItems = f[i].toInt();
                else if (i == 2)
                    st.vAmount = static_cast<long double>(f[i].toDouble()) / 100;
                else
                    st.vTender = static_cast<long double>(f[i].toDouble()) / 100;
            }
            show_TransactionStatus();
            result = true;
        }
    } catch (const std::exception& e) {
        io_.messages().alert(QString::fromStdString(e.what()));
    }
    io_.repaint();
    return result;
}

void TQuillon_Receipt::show_TransactionStatus()
{
    TFTransactionStatus& st = io_.sdm().myFTransactionStatus;
    if (st.vOpen == 0) {
        lb_FTRAN_OPEN = QStringLiteral("Няма отворен бон.");
        st.vBON_TARGET = 0;
    } else if (st.vOpen == 1) {
        btn_PANIC_enabled = true;
        if (io_.statusBit(2, 3)) {
            lb_FTRAN_OPEN = QStringLiteral("Отворен е фискален бон.");
            st.vBON_TARGET = 2;
        }
        if (io_.statusBit(2, 5)) {
            lb_FTRAN_OPEN = QStringLiteral("Отворен е нефискален бон.");
            st.vBON_TARGET = 1;
        }
    }
    lb_FTRAN_ITEMS = QString::number(st.vItems);
    bool ok = false;
    int decimals = decimals_.cDecimals.trimmed().toInt(&ok);
    if (!ok) {
        decimals_.cDecimals = QStringLiteral("2");
        decimals = 2;
    }
    lb_FTRAN_AMOUNT = quillon_Fixed(st.vAmount, decimals);
    lb_FTRAN_TENDER = quillon_Fixed(st.vTender, decimals);
}

// ---- Recovery -------------------------------------------------------------------------

void TQuillon_Receipt::recover_OpenReceipt()
{
    btn_PANIC_enabled = false;
    if (!read_TransactionStatus()) {
        btn_PANIC_enabled = false;
        io_.messages().alert(QStringLiteral("Програмата не успява да получи статуса на фискалната транзакция."));
        return;
    }
    const TFTransactionStatus st = io_.sdm().myFTransactionStatus;
    if (st.vOpen == 0) {
        btn_PANIC_enabled = false;
        return;
    }
    if (st.vBON_TARGET == 1) {
        if (!io_.raw(39, QString()))
            io_.alert_StandardFailure();
    } else if (st.vBON_TARGET == 2) {
        finish_OpenFiscalReceipt();
    }
    read_TransactionStatus();
    // The button stays off until the page is shown again and finds an open receipt.
    btn_PANIC_enabled = false;
}

void TQuillon_Receipt::finish_OpenFiscalReceipt()
{
    const TFTransactionStatus st = io_.sdm().myFTransactionStatus;
    if (st.vTender < 0.01L) {
        if (!io_.messages().question(QStringLiteral("Програмата открива, че има отворен фискален бон.\r\n") +
                                         QStringLiteral("Желаете ли програмата да се опита да го откаже?"),
                                     true))
            return;
        if (!cancel_FiscalReceipt() && pay_RestInCash())
            close_FiscalReceipt();
        return;
    }
    if (!(st.vAmount <= st.vTender)) {
        // The rest to pay: the receipt's sum less what was paid.
        const QString rest = QString::number(double(st.vAmount - st.vTender), 'g', 15);
        if (!io_.messages().question(
                QStringLiteral("Програмата открива, че има отворен фискален бон и вече започнато, но недовършено "
                               "плащане.\r\n") +
                    QStringLiteral("Сумата за заплащане е: ") + rest + QStringLiteral("\r\n") +
                    QStringLiteral("Желаете ли програмата да се опита да:") + QStringLiteral("\r\n") +
                    QStringLiteral(" 1. довърши плащането в брой;") + QStringLiteral("\r\n") +
                    QStringLiteral(" 2. да затвори фискалния бон?"),
                true))
            return;
        if (pay_RestInCash())
            close_FiscalReceipt();
        return;
    }
    if (!io_.messages().question(QStringLiteral("Програмата открива, че има отворен фискален бон и вече завършено "
                                                "плащане.\r\n") +
                                     QStringLiteral("Желаете ли програмата да се опита да затвори бона?"),
                                 true))
        return;
    close_FiscalReceipt();
}

namespace {

bool sendOrAlert(TQuillon_Exchange& io, int command, const QString& failure)
{
    try {
        if (io.raw(command, QString()))
            return true;
        io.messages().alert(failure);
    } catch (const std::exception& e) {
        io.messages().alert(QString::fromStdString(e.what()));
    }
    return false;
}

} // namespace

bool TQuillon_Receipt::pay_RestInCash()
{
    return sendOrAlert(io_, 53, QStringLiteral("Програмата не успява да извърши плащане на цялата сума в брой."));
}

bool TQuillon_Receipt::close_FiscalReceipt()
{
    return sendOrAlert(io_, 56, QStringLiteral("Програмата не успява да затвори фискалния бон."));
}

bool TQuillon_Receipt::cancel_FiscalReceipt()
{
    return sendOrAlert(io_, 60, QStringLiteral("Програмата не успява да анулира фискалния бон."));
}

// ---- Test receipt -------------------------------------------------------------------------

QString TQuillon_Receipt::build_UNP(const QString& serialNumber, int operatorNumber, qlonglong sequence)
{
    return serialNumber + QLatin1Char('-') + QString::number(operatorNumber).rightJustified(4, u'0') +
        QLatin1Char('-') + QString::number(sequence).rightJustified(7, u'0');
}

int TQuillon_Receipt::run_Named(const QString& command, const std::vector<std::pair<QString, QString>>& inputs,
                                const QStringList& outputs)
{
    Tdm& dm = io_.dm();
    try {
        for (const auto& [name, value] : inputs)
            if (dm.set_InputParam_ByName(command, name, value) != 0)
                return dm.err_Code();
        if (dm.execute_Command_ByName(command) == 0) {
            QString value;
            for (const QString& name : outputs)
                dm.get_OutputParam_ByName(command, name, value);
        }
    } catch (const std::exception& e) {
        io_.messages().plainMessage(QString::fromStdString(e.what()));
    }
    return dm.err_Code();
}

int TQuillon_Receipt::open_TestReceipt(const QString& unp)
{
    Tdm& dm = io_.dm();
    return run_Named(kOpen,
                     {{QStringLiteral("OperatorNumber"), QString::number(dm.fOperator_Code)},
                      {QStringLiteral("OperatorPassword"), dm.fOperator_Password},
                      {QStringLiteral("TillNumber"), QString::number(dm.fTill_Number)},
                      {QStringLiteral("UNP"), unp}},
                     {QStringLiteral("AllReceiptCount"), QStringLiteral("FiscalReceiptCount")});
}

int TQuillon_Receipt::sell_TestItem(const QString& price)
{
    return run_Named(kSale,
                     {{QStringLiteral("TextRow1"), QStringLiteral("Примерна продажба - ред 1")},
                      {QStringLiteral("TextRow2"), QStringLiteral("Примерна продажба - ред 2")},
                      {QStringLiteral("TaxGroup"), QStringLiteral("Б")},
                      {QStringLiteral("SinglePrice"), price},
                      {QStringLiteral("Quantity"), QStringLiteral("1.000")}},
                     {});
}

int TQuillon_Receipt::pay_TestReceipt(const QString& amount)
{
    return run_Named(kTotal,
                     {{QStringLiteral("TextRow1"), QStringLiteral("Примерен текст - ред 1")},
                      {QStringLiteral("TextRow2"), QStringLiteral("Примерен текст - ред 2")},
                      {QStringLiteral("PaidMode"), QStringLiteral("P")},
                      {QStringLiteral("InputAmount"), amount}},
                     {QStringLiteral("deviceCode"), QStringLiteral("outputAmount")});
}

int TQuillon_Receipt::close_TestReceipt()
{
    return run_Named(kClose, {}, {QStringLiteral("AllReceiptCount"), QStringLiteral("FiscalReceiptCount")});
}

int TQuillon_Receipt::max_UNPLength() const
{
    TCommandsItem* open = io_.core().find(kOpen);
    if (!open)
        return 0;
    const TIOItem* unp = open->iParams.find(QStringLiteral("UNP"));
    return unp ? unp->Properties.MaxLengthValue : 0;
}

void TQuillon_Receipt::print_TestReceipt()
{
    try {
        if (!io_.messages().question(
                QStringLiteral("Програмата ще се опита да:\r\n") +
                    QStringLiteral("1. Отвори фискален бон с параметри по подразбиране;") + QStringLiteral("\r\n") +
                    QStringLiteral("2. УНП номерът ще се генерира автоматично;") + QStringLiteral("\r\n") +
                    QStringLiteral("3. Продажбата ще се анулира автоматично;") + QStringLiteral("\r\n") +
                    QStringLiteral("\r\n") + QStringLiteral("Да продължим ли с опита?"),
                true))
            return;
        Tdm& dm = io_.dm();
        if (!dm.init_OperatorValues())
            return;
        QString answer;
        int code = 0;
        if (!dm.tryTo_ExecuteCustomCommand(48, QString(), answer, code)) {
            io_.alert_ErrorMessage();
            io_.messages().information(
                QStringLiteral("Може би фискалното устройство има нужда от проверка на работния фирмуер? (фискален "
                               "център)"));
            return;
        }
        bool ok = false;
        qlonglong sequence = answer.trimmed().toLongLong(&ok);
        sequence = (ok ? sequence : 0) + 1;
        lastUNP = build_UNP(io_.core().dd().i90().SerialNumber(), dm.fOperator_Code, sequence);
        // A number the receipt opening cannot take is refused before anything is printed.
        const int maxLength = max_UNPLength();
        if (maxLength > 0 && lastUNP.size() > maxLength) {
            io_.messages().alert(QStringLiteral("Генерираният УНП номер \"") + lastUNP +
                                 QStringLiteral("\" е по-дълъг от допустимите ") + QString::number(maxLength) +
                                 QStringLiteral(" знака. Тестовата бележка не е отпечатана."));
            return;
        }
        if (open_TestReceipt(lastUNP) != 0) {
            io_.alert_ErrorMessage();
            return;
        }
        for (const QString& price : {QStringLiteral("0.01"), QStringLiteral("-0.01")}) {
            if (sell_TestItem(price) != 0) {
                io_.alert_ErrorMessage();
                return;
            }
        }
        io_.sdm().fTmp_Str.clear();
        QString subtotal;
        if (!dm.tryTo_ExecuteCustomCommand(51, QStringLiteral("00"), subtotal, code)) {
            io_.alert_ErrorMessage();
            return;
        }
        const QStringList& f = io_.fields();
        if (f.size() != 9) {
            // The receipt stays open: say so and let the emergency button finish it.
            io_.messages().alert(QStringLiteral("Неочакван отговор на междинната сума (команда 51): ") +
                                 QString::number(f.size()) +
                                 QStringLiteral(" полета вместо 9.\r\nФискалният бон остава отворен - използвайте "
                                                "аварийния бутон."));
            read_TransactionStatus();
            return;
        }
        const QString amount = quillon_Fixed(static_cast<long double>(f[0].toLongLong()) / 100, 2);
        if (pay_TestReceipt(amount) != 0) {
            io_.alert_ErrorMessage();
            return;
        }
        if (close_TestReceipt() != 0)
            io_.alert_ErrorMessage();
    } catch (const std::exception& e) {
        io_.messages().alert(QString::fromStdString(e.what()));
    }
}
