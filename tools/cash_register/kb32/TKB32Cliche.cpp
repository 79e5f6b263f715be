#include "tools/cash_register/kb32/TKB32Cliche.h"

#include "core/TFiscalDevice.h"
#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/common/TToolMessages.h"

namespace {

int number(const QString& text)
{
    return int(TKB32Page::toInt(text));
}

// "0".."n" lists selected by their index: the value as a whole number (raises when it is none).
int byIndex(const QString& value)
{
    return number(value);
}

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
        for (int i = 0; i < kLines; ++i) {
            QString value;
            if (read(QStringLiteral("Header"), i, value))
                v.header[i] = value;
        }
        for (int i = 0; i < kLines; ++i) {
            QString value;
            if (read(QStringLiteral("Footer"), i, value))
                v.footer[i] = value;
        }
        const TToolReply clock = device_.exchange(kb32cmd::getClock, QString());
        if (TKB32Device::linkLost(clock))
            throw TKB32LinkLost(TKB32Device::linkLostText(clock, QStringLiteral("команда %1").arg(kb32cmd::getClock)));
        if (!clock.ok()) {
            showInfo(clock.message);
            return false;
        }
        // DD-MM-YY hh:mm:ss, perhaps followed by " DST"
        const QString text = clock.field(1);
        const QString date = text.section(QLatin1Char(' '), 0, 0);
        const QString time = text.section(QLatin1Char(' '), 1, 1);
        v.date = QDate(2000 + number(date.mid(6, 2)), number(date.mid(3, 2)), number(date.mid(0, 2)));
        v.time = QTime(number(time.mid(0, 2)), number(time.mid(3, 2)), number(time.mid(6, 2)));
        return true;
    });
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
        if (has_AccumulatedSums()) {
            showInfo(accumulatedSumsText());
            return false;
        }
        if (!writeLines(QStringLiteral("Header"), v.header))
            return false;
        saved();
        return true;
    });
}

bool TKB32Cliche::has_AccumulatedSums()
{
    const TToolReply r = device_.command(kb32cmd::accumulatedSums, {QStringLiteral("0")});
    if (!device_.check(r, QStringLiteral("команда %1").arg(kb32cmd::accumulatedSums)))
        return false;
    for (int f = 1; f <= 7; ++f) {
        bool ok = false;
        const qint64 value = r.field(f).trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        if (value > 0)
            return true;
    }
    return false;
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
    if (!device_.check(r, QStringLiteral("команда %1").arg(kb32cmd::getClock)))
        return false;
    QString rest = r.field(1);
    const auto cut = [&rest](QChar at) {
        const int i = rest.indexOf(at);
        const QString part = i < 0 ? rest : rest.left(i);
        rest = i < 0 ? QString() : rest.mid(i + 1);
        return part;
    };
    const int day = number(cut(QLatin1Char('-')));
    const int month = number(cut(QLatin1Char('-')));
    const int year = number(cut(QLatin1Char(' '))) + 2000;
    const int hour = number(cut(QLatin1Char(':')));
    const int minute = number(cut(QLatin1Char(':')));
    QString secondText = rest;
    if (secondText.contains(QLatin1String("DST")))
        secondText = secondText.section(QLatin1Char(' '), 0, 0);
    const int second = number(secondText);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        throw TKB32Error(QStringLiteral("Стойността \"%1\" не е дата и час").arg(r.field(1)));
    v.date = date;
    v.time = time;
    return true;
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
    controls(false);
    try {
        for (int g = 0; g < 8; ++g) {
            QString value;
            if (!read(QStringLiteral("valVat"), g, value))
                break;
            v.rateEnabled[g] = false;
            v.rates[g] = QStringLiteral("0.00");
            bool ok = false;
            qint64 rate = value.trimmed().toLongLong(&ok);
            if (!ok)
                rate = 10000;
            v.allowed[g] = rate < 10000;
            if (v.allowed[g]) {
                v.rateEnabled[g] = true;
                v.rates[g] = fixedDecimal(rate, 2);
            }
        }
    } catch (const std::exception& e) {
        controls(true);
        raiseIn("readVATs", e);
    }
    controls(true);
    return true;
}

bool TKB32Cliche::bbtnSetVATClick(const TKB32VatValues& v)
{
    return guarded("bbtnSetVATClick", [&] {
        QStringList fields;
        QList<QPair<QString, QString>> named;
        for (int g = 0; g < 8; ++g) {
            fields << (v.allowed[g] ? v.rates[g] : QStringLiteral("100.00"));
            named << qMakePair(QStringLiteral("edVAT_%1").arg(g + 1), fields.last());
        }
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
    QString value;
    if (!read(QStringLiteral("PrintColumns"), value))
        return false;
    bool ok = false;
    const int columns = value.trimmed().toInt(&ok);
    const int item = !ok ? -1 : (columns == 32 || columns == 42) ? 0 : columns == 48 ? 1 : columns == 64 ? 2 : -1;
    v.cbx_PrintColumns_X = item < v.printColumnsCount ? item : -1;
    return true;
}

bool TKB32Cliche::readBONFormat(TKB32FormatValues& v)
{
    return guarded("readBONFormat", [&] {
        QString value;
        const auto get = [&](const char* name) { return read(QLatin1String(name), value); };
        if (!get("DublReceipts"))
            return false;
        v.chbxPrintDuplicate = value == QLatin1String("1");
        if (!get("PrnQuality"))
            return false;
        v.cbxPrintContrast = byIndex(value);
        if (!get("IntUseReceipts"))
            return false;
        v.cbxServiceBons = value;
        if (!get("BarcodePrint"))
            return false;
        v.chbxPrintBarcode = value == QLatin1String("1");
        if (!readPrintColumns(v))
            return false;
        if (!get("ForeignPrint"))
            return false;
        v.chbxPrintCurrency = value == QLatin1String("1") || value == QLatin1String("2");
        v.chbxPrintExchange = value == QLatin1String("2");
        if (!get("LogoPrint"))
            return false;
        v.chbxPrintLogo = value == QLatin1String("1");
        if (!get("DoveritelPrint"))
            return false;
        v.chbxPrintDoveritel = value == QLatin1String("1");
        if (!get("VatPrintEnable"))
            return false;
        v.chbxPrintVAT = value == QLatin1String("1");
        if (!get("BarCodeHeight"))
            return false;
        v.cbxBarcoreHeight = value;
        if (!get("HeaderMinLines"))
            return false;
        v.cbx_HeaderMinLines = value;
        if (!get("FooterEmptyLines"))
            return false;
        v.cbxFooterEmptyLines = value;
        if (printerGroup()) {
            if (!get("PaperCuttingType"))
                return false;
            v.cbxPaperCuttingType = byIndex(value);
            if (!get("AutoPaperCutting"))
                return false;
            v.chbxAutoPaperCut = value == QLatin1String("1");
        }
        if (!get("Dec2xLineSpacing"))
            return false;
        v.cbxLineSpacing = byIndex(value);
        if (!get("PrintFontType"))
            return false;
        v.cbxFontType = byIndex(value);
        if (!get("LogoPrintAfterFooter"))
            return false;
        v.chbxLogoPrint_footer = value == QLatin1String("1");
        return true;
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
