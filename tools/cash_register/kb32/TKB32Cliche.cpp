#include "tools/cash_register/kb32/TKB32Cliche.h"

#include "core/TFiscalDevice.h"
#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "support/IntegerText.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrAmounts.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolMessages.h"
#include "tools/common/TToolMessages.h"

#include <QRegularExpression>

namespace {

QString listText(int index)
{
    return index < 0 ? QString() : QString::number(index);
}

} // namespace

const QString& TKB32Cliche::importQuestion()
{
    static const QString text = QStringLiteral("Искате ли да запишете заредените редове във фиск. устройство?");
    return text;
}

const QString& TKB32Cliche::accumulatedSumsText()
{
    static const QString text =
        QStringLiteral("Има натрупани суми за текущия отчет.\r\nНаправете Z отчет за да промените хедъра.");
    return text;
}

bool TKB32Cliche::printerGroup() const
{
    return modelTraits(model_).xGroup == xg_Printer;
}

bool TKB32Cliche::registerGroup() const
{
    return modelTraits(model_).xGroup == xg_Register;
}

void TKB32Cliche::readCliche(TKB32ClicheValues& v)
{
    guarded("readCliche", [&] {
        // A refused line is passed over; a garbled answer ends the reading, the device's
        // other answers would be no better.
        for (auto [name, lines] : {std::pair{QStringLiteral("Header"), &v.header}, std::pair{QStringLiteral("Footer"), &v.footer}})
            for (int i = 0; i < kLines; ++i) {
                QString value;
                if (read(name, i, value))
                    (*lines)[i] = value;
                else if (device_.answerRefused())
                    return false;
            }
        const TToolReply clock = device_.exchange(kb32cmd::getClock, QString());
        if (TKB32Device::linkLost(clock))
            throw TKB32LinkLost(TKB32Device::linkLostText(clock, clockWhere()));
        if (TKB32Device::garbled(clock)) {
            device_.refuseAnswer(clockWhere(), clock.message);
            return false;
        }
        if (!clock.ok()) {
            showInfo(clock.message);
            return false;
        }
        return clockOf(clock, v);
    });
}

QString TKB32Cliche::clockWhere()
{
    return QStringLiteral("команда %1 (дата и час)").arg(kb32cmd::getClock);
}

bool TKB32Cliche::clockOf(const TToolReply& r, TKB32ClicheValues& v) const
{
    // DD-MM-YY hh:mm:ss, perhaps followed by " DST"
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})( DST)?$"));
    QString problem = TKB32Device::answerProblem(r, 1);
    const QRegularExpressionMatch m = form.match(r.field(1));
    const auto part = [&m](int n) { return m.captured(n).toInt(); };
    const QDate date = m.hasMatch() ? QDate(2000 + part(3), part(2), part(1)) : QDate();
    const QTime time = m.hasMatch() ? QTime(part(4), part(5), part(6)) : QTime();
    if (problem.isEmpty() && (!date.isValid() || !time.isValid()))
        problem = QStringLiteral("\"%1\" не е дата и час").arg(TKB32Device::shown(r.field(1)));
    if (!problem.isEmpty()) {
        device_.refuseAnswer(clockWhere(), problem);
        return false;
    }
    v.date = date;
    v.time = time;
    return true;
}

bool TKB32Cliche::writeLines(const QString& name, const QStringList& lines)
{
    for (int i = 0; i < kLines; ++i) {
        const QString text = i < lines.size() ? lines.at(i) : QString();
        if (!write(name, i, text.isEmpty() ? QStringLiteral(" ") : text))
            return false;
    }
    return true;
}

QString TKB32Cliche::linesRefusal(const TKB32ClicheValues& v)
{
    std::vector<TToolField> fields;
    for (const auto& [caption, lines] : {std::pair{QStringLiteral("Хедър"), &v.header}, std::pair{QStringLiteral("Футър"), &v.footer}})
        for (int i = 0; i < kLines; ++i)
            fields.push_back(TToolField{caption, lines->value(i), kLineLength, i + 1});
    return toolFieldsRefusal(fields, QString(TKB32Device::kSeparator));
}

bool TKB32Cliche::bbtnSetClicheClick(const TKB32ClicheValues& v)
{
    return guarded("bbtnSetClicheClick", [&] {
        // Every line checked before the first goes: a refused one leaves the device as it was.
        if (const QString refusal = linesRefusal(v); !refusal.isEmpty()) {
            device_.messages().alert(refusal);
            return false;
        }
        if (!writeLines(QStringLiteral("Footer"), v.footer))
            return false;
        const std::optional<bool> sums = has_AccumulatedSums();
        if (!sums)
            return false;
        if (*sums) {
            showInfo(accumulatedSumsText());
            return false;
        }
        if (!writeLines(QStringLiteral("Header"), v.header))
            return false;
        saved();
        return true;
    });
}

std::optional<bool> TKB32Cliche::has_AccumulatedSums()
{
    const TToolReply r = device_.command(kb32cmd::accumulatedSums, {QStringLiteral("0")});
    const QString where = QStringLiteral("команда %1").arg(kb32cmd::accumulatedSums);
    if (!device_.check(r, where))
        return TKB32Device::garbled(r) ? std::nullopt : std::optional<bool>(false);
    // Sums 1 to 7, decimal texts (what follows them is not the check's); an answer that
    // does not carry them cannot tell, and the header waits.
    QString problem = TKB32Device::leadingFieldsProblem(r, 7);
    bool accumulated = false;
    for (int f = 1; f <= 7 && problem.isEmpty(); ++f) {
        try {
            const bool held = scaledDown(QString(), r.field(f), 8) > 0; // refused in the words below
            accumulated = accumulated || held;
        } catch (const TKB32Error&) {
            problem = QStringLiteral("поле %1: стойността \"%2\" не е число").arg(f).arg(TKB32Device::shown(r.field(f)));
        }
    }
    if (!problem.isEmpty()) {
        device_.refuseAnswer(where, problem);
        return std::nullopt;
    }
    return accumulated;
}

bool TKB32Cliche::exportLines(const QString& fileName, const TKB32ClicheValues& v, QString& error)
{
    return writeLines1251(fileName, v.header + v.footer, error);
}

bool TKB32Cliche::importLines(const QString& fileName, TKB32ClicheValues& v, QString& error)
{
    return readHeaderFooterLines(fileName, kLines, v.header, v.footer, error);
}

bool TKB32Cliche::readClock(TKB32ClicheValues& v)
{
    const TToolReply r = device_.exchange(kb32cmd::getClock, QString());
    return device_.check(r, clockWhere()) && clockOf(r, v);
}

bool TKB32Cliche::bbtnGetDateECRClick(TKB32ClicheValues& v)
{
    return guarded("bbtnGetDateECRClick", [&] { return readClock(v); });
}

QString TKB32Cliche::dateTimeText(const QDate& date, const QTime& time, bool dst)
{
    const QString text = QString::asprintf("%02d-%02d-%02d", date.day(), date.month(), date.year() - 2000) +
        QLatin1Char(' ') + QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    return text + (dst ? QStringLiteral(" DST\t") : QStringLiteral("\t"));
}

bool TKB32Cliche::bbtnSetDateECRClick(const TKB32ClicheValues& v)
{
    return guarded("bbtnSetDateECRClick", [&] {
        if (!datesInRange({v.date}))
            return false;
        const bool dst = isDst ? isDst() : TFDMisc::askWindowsForDST() == tzi_DST;
        if (!check(device_.exchange(kb32cmd::setClock, dateTimeText(v.date, v.time, dst)), kb32cmd::setClock))
            return false;
        saved();
        return true;
    });
}

bool TKB32Cliche::readVATs(TKB32VatValues& v)
{
    // All eight groups or none: a group the device does not answer (a refusal, a garbled
    // answer) fails the reading and the values stay as they were.
    const auto readAll = [this, &v] {
        TKB32VatValues read;
        for (int g = 0; g < 8; ++g) {
            qint64 rate = 0;
            if (!readNumber(QStringLiteral("valVat"), g, rate))
                return false;
            read.allowed[g] = rate < 10000;
            read.rateEnabled[g] = read.allowed[g];
            read.rates[g] = read.allowed[g] ? fixedDecimal(rate, 2) : QStringLiteral("0.00");
        }
        v = read;
        vatsRead_ = true;
        return true;
    };
    controls(false);
    bool result = false;
    try {
        result = readAll();
    } catch (const std::exception& e) {
        controls(true);
        raiseIn("readVATs", e);
    }
    controls(true);
    return result;
}

bool TKB32Cliche::bbtnSetVATClick(const TKB32VatValues& v)
{
    return guarded("bbtnSetVATClick", [&] {
        // Written only over rates the device gave: the page's own values would forbid
        // every group.
        if (!vatsRead_) {
            device_.messages().alert(tooltext::taxRatesNotRead);
            return false;
        }
        // a typed rate goes with the decimals typed; a forbidden group as 100.00
        QStringList fields =
            cramount::typedTaxRates(v.allowed, v.rates, {kPercentLimit, QStringLiteral("100.00"), false});
        QList<QPair<QString, QString>> named;
        for (int g = 0; g < cramount::kTaxGroups; ++g)
            named << qMakePair(QStringLiteral("edVAT_%1").arg(g + 1), fields[g]);
        fields << QStringLiteral("2");
        if (!device_.checkFields(named))
            return false;
        if (!command(kb32cmd::taxRates, fields))
            return false;
        saved();
        return true;
    });
}

// The print width's item in its list (none for a width the list lacks); only the models
// that have the setting read it.
bool TKB32Cliche::readPrintColumns(TKB32FormatValues& v)
{
    v.cbx_PrintColumns_X = -1;
    if (!printerGroup() && !registerGroup())
        return true;
    qint64 columns = 0;
    if (!readNumber(QStringLiteral("PrintColumns"), TKB32Device::kNoIndex, columns))
        return false;
    const int item = (columns == 32 || columns == 42) ? 0 : columns == 48 ? 1 : columns == 64 ? 2 : -1;
    v.cbx_PrintColumns_X = item < v.printColumnsCount ? item : -1;
    return true;
}

bool TKB32Cliche::readBONFormat(TKB32FormatValues& v)
{
    return guarded("readBONFormat", [&] {
        const auto flag = [&](const char* name, bool& on) { return readFlag(QLatin1String(name), on); };
        const auto index = [&](const char* name, int& item) { return readInt(QLatin1String(name), item); };
        const auto text = [&](const char* name, QString& t) { return readNumberText(QLatin1String(name), t); };
        if (!flag("DublReceipts", v.chbxPrintDuplicate) || !index("PrnQuality", v.cbxPrintContrast) ||
            !text("IntUseReceipts", v.cbxServiceBons) || !flag("BarcodePrint", v.chbxPrintBarcode) ||
            !readPrintColumns(v))
            return false;
        QString foreign;
        if (!text("ForeignPrint", foreign))
            return false;
        v.chbxPrintCurrency = foreign == QLatin1String("1") || foreign == QLatin1String("2");
        v.chbxPrintExchange = foreign == QLatin1String("2");
        if (!flag("LogoPrint", v.chbxPrintLogo) || !flag("DoveritelPrint", v.chbxPrintDoveritel) ||
            !flag("VatPrintEnable", v.chbxPrintVAT) || !text("BarCodeHeight", v.cbxBarcoreHeight) ||
            !text("HeaderMinLines", v.cbx_HeaderMinLines) || !text("FooterEmptyLines", v.cbxFooterEmptyLines))
            return false;
        if (printerGroup() &&
            (!index("PaperCuttingType", v.cbxPaperCuttingType) || !flag("AutoPaperCutting", v.chbxAutoPaperCut)))
            return false;
        return index("Dec2xLineSpacing", v.cbxLineSpacing) && index("PrintFontType", v.cbxFontType) &&
            flag("LogoPrintAfterFooter", v.chbxLogoPrint_footer);
    });
}

bool TKB32Cliche::bbtnSetBonFormatClick(const TKB32FormatValues& v)
{
    return guarded("bbtnSetBonFormatClick", [&] {
        const auto put = [&](const char* name, const QString& value) { return write(QLatin1String(name), value); };
        const QString foreign = !v.chbxPrintCurrency ? QStringLiteral("0")
            : v.chbxPrintExchange                    ? QStringLiteral("2")
                                                     : QStringLiteral("1");
        if (!put("IntUseReceipts", v.cbxServiceBons) || !put("DublReceipts", flag(v.chbxPrintDuplicate)) ||
            !put("BarcodePrint", flag(v.chbxPrintBarcode)) || !put("LogoPrint", flag(v.chbxPrintLogo)) ||
            !put("DoveritelPrint", flag(v.chbxPrintDoveritel)) || !put("ForeignPrint", foreign) ||
            !put("VatPrintEnable", flag(v.chbxPrintVAT)) || !put("PrnQuality", listText(v.cbxPrintContrast)) ||
            !put("BarCodeHeight", v.cbxBarcoreHeight) || !put("HeaderMinLines", v.cbx_HeaderMinLines) ||
            !put("FooterEmptyLines", v.cbxFooterEmptyLines))
            return false;
        if (printerGroup() &&
            (!put("PaperCuttingType", listText(v.cbxPaperCuttingType)) ||
             !put("AutoPaperCutting", flag(v.chbxAutoPaperCut))))
            return false;
        if (!put("Dec2xLineSpacing", listText(v.cbxLineSpacing)) || !put("PrintFontType", listText(v.cbxFontType)) ||
            !put("LogoPrintAfterFooter", flag(v.chbxLogoPrint_footer)))
            return false;
        if (printerGroup()) {
            static const char* const widths[] = {"42", "48", "64"};
            const int i = v.cbx_PrintColumns_X;
            if (!put("PrintColumns", QLatin1String(i >= 0 && i < 3 ? widths[i] : "42")))
                return false;
        } else if (registerGroup()) {
            if (!put("PrintColumns", QStringLiteral("42")))
                return false;
        }
        saved();
        return true;
    });
}
