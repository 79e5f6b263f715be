#include "tools/cash_register/ka21/TKA21_Fiscal.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <array>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");

} // namespace

void TKA21_Fiscal::cmd99(TKA21_FiscalValues& v)
{
    try {
        const auto row = [&](int table, QString* field2, QString* field3) {
            const TToolReply reply = x_.readRowRaw(table, 1);
            if (!ka21codec::readAccepted(reply.answer)) {
                x_.StatusUpdate(reply);
                return;
            }
            *field2 = reply.field(2);
            if (field3)
                *field3 = reply.field(3);
        };
        row(ka21table::kSerialNumber, &v.ledSerial, nullptr);
        row(ka21table::kFiscalMemoryNumber, &v.ledFMnumber, nullptr);
        row(ka21table::kEik, &v.ledEIK, &v.ledEIKname);
    } catch (const std::exception& e) {
        throw TKA21_Error(TToolMessages::exceptionText(QStringLiteral("cmd99"), QString::fromUtf8(e.what())));
    }
}

bool TKA21_Fiscal::readFiscTab(TKA21_FiscalValues& v)
{
    return x_.guarded(QStringLiteral("Read_FiscalizeTab"), [&] {
        cmd99(v);
        return true;
    });
}

bool TKA21_Fiscal::btnFiscalizeClick(const TKA21_FiscalValues& v)
{
    return x_.guarded(QStringLiteral("btnFiscalizeClick"), [&] {
        // Fiscalisation cannot be undone: the question's default is No.
        if (!x_.messages().question(QStringLiteral("Фискализацията е необратим процес\r\nСигурни ли сте?"), false,
                                    crcaption::irreversible))
            return false;
        TCommandsItem* c = x_.named(QStringLiteral("service_Fiscalization"));
        if (!c)
            return false;
        TKA21Access::setInput(*c, 0, v.ledSerial.trimmed());
        if (!x_.execute(*c, {}, std::array{TKA21Input{0, QStringLiteral("Сериен номер:"), kSerialLength}}))
            return false;
        if (TKA21Access::output(*c, 0) == QLatin1String("P")) {
            x_.showInfo(kSaved);
            return true;
        }
        x_.showInfo(QStringLiteral("Грешка при фискализация. Възможни причини:\r\n"
                                   "Серийния номер е невалиден/незададен\r\n"
                                   "Има отворен бон\r\n"
                                   "Не са зададени данъчни ставки\r\n"
                                   "Не е зададен ЕИК\r\n"
                                   "Не е сверен часовника\r\n"
                                   "Не сте в режим 6"));
        return false;
    });
}

bool TKA21_Fiscal::cash(const QString& name, const QString& caption, const QString& typed, bool out, TKA21_CashValues& v)
{
    return x_.guarded(name, [&] {
        TCommandsItem* c = x_.named(QStringLiteral("CashIn_CashOut"));
        const QString sign = out ? QStringLiteral("-") : QString();
        if (!c || !TKA21Access::setInput(*c, QStringLiteral("Amount"), sign + typed))
            return false;
        const std::array captions{TKA21Input{QStringLiteral("Amount"), caption}};
        // The text as typed is checked as every field is; then the amount goes with its two
        // decimals ("5" as "5.00"), and one the register cannot take ("1e3", "5.555", none
        // at all) goes nowhere.
        if (const QString refusal = TKA21Access::inputsRefusal(*c, captions); !refusal.isEmpty()) {
            x_.messages().alert(refusal);
            return false;
        }
        try {
            const QString field = caption.endsWith(u':') ? caption.chopped(1) : caption;
            TKA21Access::setInput(*c, QStringLiteral("Amount"),
                                  sign + cramount::readCash(field, typed).format(cramount::kSumDecimals));
        } catch (const TToolError& e) {
            x_.messages().alert(e.text());
            return false;
        }
        if (!x_.execute(*c, {}, captions) || TKA21Access::output(*c, 0) != QLatin1String("P"))
            return false;
        const QString sum = TKA21Access::hundredthsShort(TKA21Access::output(*c, 1));
        const QString in = TKA21Access::hundredthsShort(TKA21Access::output(*c, 2));
        const QString outs = TKA21Access::hundredthsShort(TKA21Access::output(*c, 3));
        v.lbCashSum = sum;
        v.lbCashIn = in;
        v.lbCashOut = outs;
        return true;
    });
}

bool TKA21_Fiscal::btnCashInClick(TKA21_CashValues& v)
{
    return cash(QStringLiteral("btnCashInClick"), QStringLiteral("Сума за внос:"), v.ledCashIn, false, v);
}

bool TKA21_Fiscal::btnCashOutClick(TKA21_CashValues& v)
{
    return cash(QStringLiteral("btnCashOutClick"), QStringLiteral("Сума за износ:"), v.ledCashOut, true, v);
}

bool TKA21_Fiscal::read_CashInOut(TKA21_CashValues& v)
{
    return x_.guarded(QStringLiteral("read_CashInOut"), [&] {
        QString sum, in, out;
        if (x_.NewDevice) {
            TCommandsItem* c = x_.named(QStringLiteral("Get_CashIn_CashOut"));
            if (!c || !x_.execute(*c) || TKA21Access::output(*c, 0) != QLatin1String("P"))
                return false;
            sum = TKA21Access::output(*c, 1);
            in = TKA21Access::output(*c, 2);
            out = TKA21Access::output(*c, 3);
        } else {
            const TToolReply reply = x_.exchange(ka21cmd::kCashInOut, QString());
            if (!x_.StatusUpdate(reply) || reply.field(0) != QLatin1String("P"))
                return false;
            sum = reply.field(1);
            in = reply.field(2);
            out = reply.field(3);
        }
        const QString s = TKA21Access::hundredthsFixed(sum);
        const QString i = TKA21Access::hundredthsFixed(in);
        const QString o = TKA21Access::hundredthsFixed(out);
        v.lbCashSum = s;
        v.lbCashIn = i;
        v.lbCashOut = o;
        return true;
    });
}

bool TKA21_Fiscal::btnPanicOpClick()
{
    return x_.guarded(QStringLiteral("btnPanicOpClick"), [&] {
        return x_.StatusUpdate(x_.exchange(ka21cmd::kCancelReceipt, QString()));
    });
}
