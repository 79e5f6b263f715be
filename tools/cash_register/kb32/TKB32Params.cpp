#include "tools/cash_register/kb32/TKB32Params.h"

#include "support/IntegerText.h"
#include "tools/common/TToolMessages.h"

namespace {

using P = TKB32Param;

bool isOn(const QString& value)
{
    return value == QLatin1String("1");
}

} // namespace

const std::vector<TKB32Param>& TKB32Params::readOrder()
{
    static const std::vector<TKB32Param> order = {
        {"EcrScaleBarMask", "ledBarcodeMask", P::text},
        {"EcrNumberBarcode", "cbxBarcodeCount", P::text},
        {"EcrExtendedReceipt", "chbxExtendedBon", P::flag},
        {"EcrLogNumber", "ledLogical", P::text},
        {"BkLight_AutoOff", "ledBckLightOff", P::text},
        {"AutoPowerOff", "ledAutoOff", P::text},
        {"EcrWithoutPasswords", "chbxNoPasswords", P::flag},
        {"EcrAskForPassword", "chbxAutoExitAfterTotal", P::flag},
        {"EcrAskForVoidPassword", "chbxVoidPassword", P::flag},
        {"EcrDoveriteli", "chbxDoveriteli", P::flag},
        {"EcrSafeOpening", "chbxOpenDrawer", P::flag},
        {"EcrConnectedOperReport", "chbxZconnectOperator", P::flag},
        {"EcrConnectedDeptReport", "chbxZconnectDept", P::flag},
        {"EcrConnectedPluSalesReport", "chbxZconnectItems", P::flag},
        {"EcrPluDailyClearing", "chbxZnullItems", P::flag},
        {"EcrConnectedGroupsReport", "chbxZconnectStock", P::flag},
        {"EcrConnectedCashReport", "chbxZconnectKasa", P::flag},
        {"EcrUserPeriodReports", "chbxUsePeriodicReports", P::flag},
        {"AutoMonthReport", "chbxAutoMonthlyReport", P::flag},
        {"EcrMidnightWarning", "chbxMidnightWarning", P::flag},
        {"DisableMotorOverheatingAlarm", "chbx_DisableMotorOverheatingAlarm", P::inverted},
        {"HideSingleItemInfoOnSells", "chbx_HideSingleItemInfoOnSells", P::flag},
        {"Config901", "chbx_Config901", P::flag},
        {"BlockOnAutoZreport", "cbx_BlockOnAutoZreport", P::blockList},
        {"PrintAutoZreport", "chbx_PrintAutoZreport", P::flag},
    };
    return order;
}

std::vector<TKB32Param> TKB32Params::writeOrder()
{
    static const char* const names[] = {
        "EcrNumberBarcode",      "EcrScaleBarMask",        "EcrExtendedReceipt",         "EcrAskForPassword",
        "EcrAskForVoidPassword", "EcrDoveriteli",          "EcrConnectedOperReport",     "EcrConnectedDeptReport",
        "EcrConnectedPluSalesReport", "EcrPluDailyClearing", "EcrConnectedGroupsReport", "EcrConnectedCashReport",
        "EcrUserPeriodReports",  "EcrLogNumber",           "EcrWithoutPasswords",        "EcrSafeOpening",
        "AutoPowerOff",          "BkLight_AutoOff",        "AutoMonthReport",            "EcrMidnightWarning",
        "DisableMotorOverheatingAlarm", "HideSingleItemInfoOnSells", "Config901",        "PrintAutoZreport",
        "BlockOnAutoZreport"};
    std::vector<TKB32Param> order;
    for (const char* name : names)
        for (const TKB32Param& p : readOrder())
            if (qstrcmp(p.variable, name) == 0)
                order.push_back(p);
    return order;
}

const QString& TKB32Params::positiveOnlyText()
{
    static const QString text = QStringLiteral("Разрешени са само положителни числа");
    return text;
}

bool TKB32Params::logicalValueValid(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    return ok && value >= 0;
}

bool TKB32Params::readParamsTab(TKB32ParamValues& v)
{
    return guarded("readParamsTab", [&] {
        const auto& order = readOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const TKB32Param& p = order[i];
            QString value;
            // Every parameter is a number (flags and lists too) but the barcode mask.
            const bool ok = qstrcmp(p.variable, "EcrScaleBarMask") == 0 ? read(QLatin1String(p.variable), value)
                                                                       : readNumberText(QLatin1String(p.variable), value);
            const bool lastTwo = i + 2 >= order.size();
            if (!ok) {
                if (!lastTwo)
                    return false;
                value.clear(); // the last two are applied whatever the outcome
            }
            const QString control = QLatin1String(p.control);
            switch (p.kind) {
            case P::text:
                v.texts[control] = value;
                break;
            case P::flag:
                v.boxes[control] = isOn(value);
                break;
            case P::inverted:
                v.boxes[control] = !isOn(value);
                break;
            case P::blockList:
                v.cbx_BlockOnAutoZreport = isOn(value) ? 1 : 0;
                break;
            }
        }
        return true;
    });
}

bool TKB32Params::bbtnSetParametersClick(const TKB32ParamValues& v)
{
    return guarded("bbtnSetParametersClick", [&] {
        // The typed texts all checked before the first parameter goes.
        QList<QPair<QString, QString>> texts;
        for (const auto& [control, text] : v.texts)
            texts << qMakePair(control, text);
        if (!device_.checkFields(texts))
            return false;
        const std::vector<TKB32Param> order = writeOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const TKB32Param& p = order[i];
            const QString control = QLatin1String(p.control);
            QString value;
            const auto box = [&] {
                const auto b = v.boxes.find(control);
                return b != v.boxes.end() && b->second;
            };
            switch (p.kind) {
            case P::text: {
                const auto t = v.texts.find(control);
                value = t == v.texts.end() ? QString() : t->second;
                if (control == QLatin1String("ledBarcodeMask") && value.isEmpty())
                    value = QStringLiteral(" ");
                break;
            }
            case P::flag:
                value = flag(box());
                break;
            case P::inverted:
                value = flag(!box());
                break;
            case P::blockList:
                value = v.cbx_BlockOnAutoZreport == 1 ? QStringLiteral("1") : QStringLiteral("0");
                break;
            }
            if (!write(QLatin1String(p.variable), value) && i + 2 < order.size())
                return false;
        }
        saved();
        return true;
    });
}

bool TKB32Params::readServiceTab(TKB32ServiceValues& v)
{
    return guarded("readServiceTab", [&] {
        QString value;
        if (!read(QStringLiteral("ServiceDate"), value))
            return false;
        QString rest = value;
        const auto cut = [&rest](QChar at) {
            const int i = rest.indexOf(at);
            const QString part = i < 0 ? rest : rest.left(i);
            rest = i < 0 ? QString() : rest.mid(i + 1);
            return part;
        };
        const std::optional<int> day = numtext::toInt32(cut(QLatin1Char('-')));
        const std::optional<int> month = numtext::toInt32(cut(QLatin1Char('-')));
        const std::optional<int> year = numtext::toInt32(cut(QLatin1Char(' ')));
        const QDate date = day && month && year && *year >= 0 && *year < 100 ? QDate(*year + 2000, *month, *day) : QDate();
        v.dtpServiceDate = date.isValid() ? date : today();
        v.mmoServiceMsg.clear();
        for (int i = 0; i < 10; ++i) {
            if (!read(QStringLiteral("ServMessage"), i, value))
                return false;
            if (!value.isEmpty())
                v.mmoServiceMsg << value;
        }
        return true;
    });
}

bool TKB32Params::bbtnSaveServiceClick(const TKB32ServiceValues& v, bool& needsPassword)
{
    needsPassword = v.ed_ServicePassword.isEmpty();
    // A date the device cannot carry is refused before anything goes out.
    if (!needsPassword && !datesInRange({v.dtpServiceDate}))
        return false;
    controls(false);
    bool result = false;
    try {
        if (!needsPassword && device_.checkFields({{QStringLiteral("ed_ServicePassword"), v.ed_ServicePassword}}) &&
            rowsFit(QStringLiteral("Сервизно съобщение"), v.mmoServiceMsg.mid(0, 10), 0)) {
            TToolSecrets secrets;
            secrets.request << v.ed_ServicePassword;
            if (check(device_.command(kb32cmd::servicePassword, {QStringLiteral("0"), v.ed_ServicePassword}, secrets),
                      kb32cmd::servicePassword)) {
                bool written = true;
                for (int i = 0; i < 10 && written; ++i) {
                    const QString line = i < v.mmoServiceMsg.size() ? v.mmoServiceMsg.at(i) : QString();
                    written = write(QStringLiteral("ServMessage"), i, line.isEmpty() ? QStringLiteral(" ") : line);
                }
                const QDate& d = v.dtpServiceDate;
                if (written &&
                    write(QStringLiteral("ServiceDate"),
                          QString::asprintf("%02d-%02d-%02d", d.day(), d.month(), d.year() - 2000) +
                              QStringLiteral(" 23:59:59"))) {
                    saved();
                    result = true;
                }
            }
        }
    } catch (const TKB32LinkLost& e) {
        device_.messages().alert(e.text());
    } catch (const std::exception& e) {
        device_.messages().exceptionIn(QStringLiteral("bbtnSaveServiceClick"), QString::fromUtf8(e.what()));
    }
    // The device leaves its service mode again in every case.
    try {
        (void)device_.check(device_.exchange(kb32cmd::servicePassword, QStringLiteral("0\t \t")));
    } catch (const TKB32LinkLost&) {
        // the lost link was already told above, or the password's exchange told it
    } catch (const std::exception& e) {
        device_.messages().exceptionIn(QStringLiteral("bbtnSaveServiceClick"), QString::fromUtf8(e.what()));
    }
    controls(true);
    return result;
}
