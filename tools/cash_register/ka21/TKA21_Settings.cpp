#include "tools/cash_register/ka21/TKA21_Settings.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/ModelTraits.h"
#include "support/IntegerText.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <QRegularExpression>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A rate the device reported: a decimal number; anything else is no answer of the read.
QString rateRead(const QString& text, int group)
{
    const std::optional<TToolDecimal> rate = TToolDecimal::parse(text);
    if (!rate)
        throw TKA21_Error(
            QStringLiteral("Грешен отговор за данъчните ставки: ставката на група %1 \"%2\" не е число").arg(group).arg(text));
    return QString::asprintf("%.2f", rate->toDouble());
}

bool inRange(const QString& text, int low, int high)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= low && n <= high && QString::number(n) == text;
}

} // namespace

bool TKA21_Settings::contrastValid(const QString& text)
{
    return inRange(text, 0, 20);
}

bool TKA21_Settings::serviceBonsValid(const QString& text)
{
    return inRange(text, 0, 9);
}

bool TKA21_Settings::written(const TToolReply& reply)
{
    if (ka21codec::isTableError(reply.answer)) {
        showAnswer(reply.answer);
        return false;
    }
    if (!x_.StatusUpdate(reply))
        return false;
    return x_.StatusUpdate_255(reply.answer); // an empty answer confirms nothing
}

void TKA21_Settings::showAnswer(const QString& answer)
{
    if (x_.ShowErr)
        x_.showInfo(answer);
    else
        x_.messages().statusText(answer);
}

bool TKA21_Settings::readVATs(TKA21_VatValues& v)
{
    return x_.guarded(QStringLiteral("readVATs"), [&] {
        TCommandsItem* c = x_.NewDevice ? x_.named(QStringLiteral("Get_DecimalsAndTaxRates")) : x_.byCode(ka21cmd::kDecimalsAndRates, 1, 0);
        if (!c || !x_.execute(*c))
            return false;
        const QString mask = TKA21Access::output(*c, 3);
        // flags of "0" and "1" (fewer than eight: the rest forbidden); an answer without
        // them is none, and the page keeps what it showed
        if (mask.isEmpty() || mask.contains(QRegularExpression(QStringLiteral("[^01]"))))
            throw TKA21_Error(QStringLiteral("Грешен отговор за данъчните ставки: \"%1\" не са флагове на групите").arg(mask));
        TKA21_VatValues read;
        for (int i = 0; i < 8; ++i) {
            read.allowed[i] = mask.size() > i && mask.at(i) == QLatin1Char('1');
            read.rates[i] = read.allowed[i] ? rateRead(TKA21Access::output(*c, 4 + i), i + 1) : QStringLiteral("0.00");
        }
        v = read;
        vatsRead_ = true;
        return true;
    });
}

bool TKA21_Settings::btnSetVATClick(const TKA21_VatValues& v)
{
    return x_.guarded(QStringLiteral("btnSetVATClick"), [&] {
        if (!vatsRead_) {
            x_.messages().alert(tooltext::taxRatesNotRead);
            return false;
        }
        TCommandsItem* c = x_.named(QStringLiteral("Set_DecimalsAndTaxRates"));
        if (!c)
            return false;
        QString mask;
        for (int i = 0; i < 8; ++i)
            mask += flag(v.allowed[i]);
        // a typed rate goes with both decimals ("5" as "5.00"); a forbidden group as 0.00
        const QStringList rates =
            cramount::typedTaxRates(v.allowed, v.rates, {ka21limit::kPercent, QStringLiteral("0.00"), true});
        TKA21Access::setInput(*c, 1, QStringLiteral("2"));
        TKA21Access::setInput(*c, 2, QStringLiteral("ЛВ"));
        TKA21Access::setInput(*c, 3, mask);
        for (int i = 0; i < 8; ++i)
            TKA21Access::setInput(*c, 4 + i, rates[i]);
        if (!x_.execute(*c))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Settings::readParamsTab(TKA21_ParamValues& v)
{
    return x_.guarded(QStringLiteral("readParamsTab"), [&] {
        QStringList f;
        if (x_.readRow(ka21table::kParameters, 1, f)) {
            TKA21Access::needFields(f, ka21table::kParameters, 1, 18);
            const auto on = [&](int i) { return f.value(i) == QLatin1String("1"); };
            const auto off = [&](int i) { return f.value(i) == QLatin1String("0"); };
            v.ledLogical = f.value(2);
            v.chbxOpenDrawer = off(4);
            v.chbxExtendedBon = on(5);
            v.chbxDoveriteli = on(6);
            v.chbxNoPasswords = on(7);
            v.chbxZnullItems = off(8);
            v.chbxZconnectKasa = on(9);
            v.chbxZconnectOperator = on(10);
            v.chbxZconnectItems = on(11);
            v.chbxZconnectDept = on(12);
            v.chbxZconnectStock = on(13);
            v.cbxPeriodicRep = TKA21Access::integerField(f, ka21table::kParameters, 1, 14);
            v.chbxAutoOffAfterBON = on(15);
            v.chbxRemindReport = on(16);
            v.chbxOfferReport = on(17);
            if (modelTraits(x_.model()).autoPowerOff)
                v.ledTimetoOFF = f.value(18);
        }
        if (x_.readRow(ka21table::kAutoSettings, 1, f)) {
            v.chbx_PrintAutoZreport = f.value(3) == QLatin1String("1");
            v.cbx_BlockOnAutoZreport = f.value(4).trimmed() == QLatin1String("1") ? 1 : 0;
        }
        return true;
    });
}

bool TKA21_Settings::btnSetParametersClick(const TKA21_ParamValues& v)
{
    return x_.guarded(QStringLiteral("btnSetParametersClick"), [&] {
        std::vector<TKA21_Field> row{{QStringLiteral("Логически номер:"), v.ledLogical, kLogicalLength},
                                     {QString(), QStringLiteral("0")},
                                     {QString(), flag(!v.chbxOpenDrawer)},
                                     {QString(), flag(v.chbxExtendedBon)},
                                     {QString(), flag(v.chbxDoveriteli)},
                                     {QString(), flag(v.chbxNoPasswords)},
                                     {QString(), flag(!v.chbxZnullItems)},
                                     {QString(), flag(v.chbxZconnectKasa)},
                                     {QString(), flag(v.chbxZconnectOperator)},
                                     {QString(), flag(v.chbxZconnectItems)},
                                     {QString(), flag(v.chbxZconnectDept)},
                                     {QString(), flag(v.chbxZconnectStock)},
                                     {QString(), QString::number(v.cbxPeriodicRep)},
                                     {QString(), flag(v.chbxAutoOffAfterBON)},
                                     {QString(), flag(v.chbxRemindReport)},
                                     {QString(), flag(v.chbxOfferReport)}};
        if (modelTraits(x_.model()).autoPowerOff)
            row.push_back({QStringLiteral("Време за изкл. (0-255 мин.):"), v.ledTimetoOFF, kTimeToOffLength});
        if (x_.refused(row))
            return false;
        const TToolSession::TUnit unit(x_.session()); // tables 25 and 26: one setting
        if (!written(x_.writeRowReply(ka21table::kParameters, 1, row))) // table 26 alone would be reported as the parameters saved
            return false;
        std::vector<TKA21_Field> auto26{{QString(), QString()}, {QString(), flag(v.chbx_PrintAutoZreport)}};
        if (v.cbx_BlockOnAutoZreport >= 0)
            auto26.push_back({QString(), flag(v.cbx_BlockOnAutoZreport == 1)});
        auto26.push_back({QString(), flag(v.chbx_PrintAutoZreport)});
        for (int i = 0; i < 10; ++i)
            auto26.push_back({QString(), QStringLiteral("0")});
        if (!written(x_.writeRowReply(ka21table::kAutoSettings, 1, auto26))) // "†26;1;;": field 2 empty
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Settings::readBONFormat(TKA21_FormatValues& v)
{
    return x_.guarded(QStringLiteral("readBONFormat"), [&] {
        QStringList f;
        if (!x_.readRow(ka21table::kReceiptFormat, 1, f))
            return false;
        TKA21Access::needFields(f, ka21table::kReceiptFormat, 1, 11);
        const auto on = [&](int i) { return f.value(i) == QLatin1String("1"); };
        v.cbxPrintContrast = contrastValid(f.value(2)) ? f.value(2) : QString();
        v.chbxPrintDuplicate = on(3);
        v.cbxServiceBons = serviceBonsValid(f.value(4)) ? f.value(4) : QString();
        v.chbxPrintBarcode = on(5);
        v.chbxPrintLogo = on(6);
        v.chbxPrintDoveritel = on(7);
        v.chbxPrintCurrency = f.value(8) == QLatin1String("1") || f.value(8) == QLatin1String("2");
        v.chbxPrintExchange = f.value(8) == QLatin1String("2");
        v.chbxPrintVAT = on(9);
        v.chbxCoding = f.value(10) == QLatin1String("0");
        return true;
    });
}

bool TKA21_Settings::btnSetBonFormatClick(const TKA21_FormatValues& v)
{
    return x_.guarded(QStringLiteral("btnSetBonFormatClick"), [&] {
        const QString currency = v.chbxPrintCurrency && v.chbxPrintExchange ? QStringLiteral("2")
            : v.chbxPrintCurrency                                          ? QStringLiteral("1")
                                                                           : QStringLiteral("0");
        const std::vector<TKA21_Field> row{{QStringLiteral("Контраст на печат:"), v.cbxPrintContrast},
                                           {QString(), flag(v.chbxPrintDuplicate)},
                                           {QStringLiteral("Служебни бонове:"), v.cbxServiceBons},
                                           {QString(), flag(v.chbxPrintBarcode)},
                                           {QString(), flag(v.chbxPrintLogo)},
                                           {QString(), flag(v.chbxPrintDoveritel)},
                                           {QString(), currency},
                                           {QString(), flag(v.chbxPrintVAT)},
                                           {QString(), flag(!v.chbxCoding)}};
        if (x_.refused(row))
            return false;
        if (!written(x_.writeRowReply(ka21table::kReceiptFormat, 1, row)))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

bool TKA21_Settings::servicePassword(const TKA21_ServiceValues& v, bool test)
{
    if (test && v.password.trimmed().isEmpty()) {
        x_.messages().alert(QStringLiteral("Моля - първо въведете валидна парола!"));
        return false;
    }
    if (!v.password.isEmpty()) {
        const QString refusal =
            toolFieldRefusal({QStringLiteral("Парола за промяна на дата:"), v.password, kPasswordLength}, QStringLiteral(","));
        if (!refusal.isEmpty()) {
            x_.messages().alert(refusal);
            return false;
        }
        // The password never shows in the traffic panes, logs or files.
        TToolSecrets secrets;
        secrets.request << v.password;
        // the service pages' reads that follow report what the device refuses
        (void)x_.exchange(ka21cmd::kServicePassword, QStringLiteral("0007,") + v.password, ka21codec::kCommaSeparator, secrets);
    }
    return true;
}

bool TKA21_Settings::readServiceTab(TKA21_ServiceValues& v, bool refreshCycle)
{
    return x_.guarded(QStringLiteral("readServiceTab"), [&] {
        if (!servicePassword(v, !refreshCycle))
            return false;
        QStringList f;
        if (!x_.readRow(ka21table::kService, 1, f))
            return false;
        TKA21Access::needFields(f, ka21table::kService, 1, 8);
        const QString d = f.value(2);
        const std::optional<int> day = numtext::toInt32(QStringView(d).mid(0, 2));
        const std::optional<int> month = numtext::toInt32(QStringView(d).mid(2, 2));
        const std::optional<int> year = numtext::toInt32(QString(QStringLiteral("20") + d.mid(4, 2)));
        const bool read = day && month && year && d.size() >= 6;
        const QDate date = read ? QDate(*year, *month, *day) : QDate();
        v.dtpServiceDate = date.isValid() ? date : QDate::currentDate();
        v.mmoServiceMsg.clear();
        for (int i = 3; i <= 7; ++i)
            v.mmoServiceMsg << f.value(i);
        return true;
    });
}

bool TKA21_Settings::btnSaveServiceClick(const TKA21_ServiceValues& v)
{
    return x_.guarded(QStringLiteral("btnSaveServiceClick"), [&] {
        if (!servicePassword(v, true))
            return false;
        std::vector<TKA21_Field> row{{QStringLiteral("Дата на сервизна операция:"), v.dtpServiceDate.toString(
                                                                                         QStringLiteral("ddMMyy"))}};
        for (int i = 0; i < 5; ++i) {
            const QString line = v.mmoServiceMsg.value(i);
            row.push_back({QStringLiteral("Сервизен текст, ред %1").arg(i + 1),
                           line.isEmpty() ? QStringLiteral(" ") : line.left(38)});
        }
        row.push_back({QString(), QString()});
        if (!x_.writeRowChecked(ka21table::kService, 1, row))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}
