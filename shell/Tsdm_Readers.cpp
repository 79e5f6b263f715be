// Readers of the device's tax-agency records (commissioning date, identification,
// IMSI, header lines, tax number) and the initialisers of those records. They
// choose by the bound model (settings.Model) or by the row model (the MODEL of the
// supported-device row settings.GlobalIndex), as each says.
#include "shell/Tsdm.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/StringHelpers.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <exception>

namespace {

// The commissioning-date query of each TSodQuery.
struct TSodCommand {
    uint16_t command;
    // The \\t here is a backslash and a letter t, two characters; getAndCheck_SOD turns them into
    // a real TAB before sending.
    const char* input;
};
// Indexed by the sodQuery of the model's traits, so the rows must stay in the order of TSodQuery,
// and a new query needs its row at the matching place.
constexpr TSodCommand kSodCommands[] = {
    {0, ""},
    {116, "0021D,5"},
    {116, "0\\t00118\\t16\\t"},
    {37, "7"},
};

// An answer of this text means that no date is stored; set_CommissioningDate rejects it.
const QString kNoDate = QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
const QString kNotByProtocol = QStringLiteral("Устройството не отговаря по протокол!");
const QString kCannotRead = QStringLiteral("Програмата не успява да прочете необходими за правилната работа данни от "
                                           "устройството. Моля - обърнете се към поддръжката!");
const QChar kLowQuote(0x201E); // the variable prefix of the cash registers' command 255
constexpr int kMenuKeyPauseMs = 200;
constexpr int kMenuSettlePauseMs = 1000;

// Decimal text of a hexadecimal field that starts at `from`: "0F" becomes "15". `count` is in
// pairs of digits, not in characters.
QString hexPairs(const QString& text, int from, int count)
{
    return QString::number(TFDMisc::hexToByte(QStringView(text).mid(from, count * 2)));
}

// The same reading for one pair, as a number, where the caller has to calculate with it or test
// it.
int hexValue(const QString& text, int from)
{
    return TFDMisc::hexToByte(QStringView(text).mid(from, 2));
}

// A header line in the DOS Cyrillic code page of the older devices, as Windows-1251 text.
QString fromDosCyrillic(const QString& text)
{
    // The conversion between the code pages works on bytes, so the text is turned back into its
    // 8-bit form first and decoded as 1251 afterwards.
    return TFDMisc::convert_AnsiString_ToWideString(
        convert_DosCyrillic_ToWin1251(TFDMisc::convert_String_ToAnsiString(text, 1251)), 1251);
}

} // namespace

// Gives 0 when GlobalIndex points to no row; the callers pass that on to modelTraits like a model
// number.
int Tsdm::rowModel() const
{
    const TSupportedDevicesRec* row = dm_.suported_Devices().row(dm_.settings().GlobalIndex);
    return row ? int(row->Device.MODEL) : 0;
}

// Replaces fInput, fOutput and the core's last answer, so take what you need from an earlier
// answer before calling it. The result tells how the exchange went; what the answer says is left
// to the caller.
bool Tsdm::send(uint16_t command, const QString& input)
{
    fInput = input;
    fOutput.clear();
    return core().customCommand(command, fInput, fOutput);
}

void Tsdm::alert_LastError() const
{
    misc_Component->show_MyAlert(core().errContainer()->LastErrorMessage());
}

bool Tsdm::tabFramedBound() const
{
    return core().dd().LowLevel().ProtocolType() == protocol_Type2;
}

// Asks for the commissioning date with the query of the row model and passes the answer on to
// set_CommissioningDate. True means that a valid date was stored.
bool Tsdm::getAndCheck_SOD()
{
    try {
        const TSodCommand& query = kSodCommands[modelTraits(rowModel()).sodQuery];
        const uint16_t command = query.command;
        QString input = QString::fromLatin1(query.input);
        if (tabFramedBound())
            input = TFDMisc::prepare_InputForSpecialSymbols(input);
        if (!send(command, input)) {
            alert_LastError();
            return false;
        }
        // In a TAB-framed answer field 0 is the result code and field 1 the data. value(1) is
        // empty when the field is missing, which set_CommissioningDate then rejects.
        if (tabFramedBound())
            fOutput = core().answerFieldsList.value(1);
        return set_CommissioningDate(fOutput);
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
        return false;
    }
}

bool Tsdm::set_CommissioningDate(const QString& text)
{
    QDateTime& stored = fNRA.From.Device.ttInfo.COMMISSIONING_DT;
    // Set before any check, so after a failure the record holds the current time and not a date
    // from an earlier device. The return value is what tells a real date from this stand-by one.
    stored = QDateTime::currentDateTime();
    try {
        // Ten characters are the least a layout needs: a day-first date alone, or five pairs of
        // hexadecimal digits.
        if (text.trimmed().isEmpty() || text == kNoDate || text.size() <= 9)
            return false;
        const TSodLayout layout = modelTraits(rowModel()).sodLayout;
        QString year, month, day, time;
        // "15-03-2021 10:20:30" has the day at 0, the month at 3, the year at 6 and the time from
        // 11 on. The separators are skipped unread. Without a time the rest is empty and becomes
        // midnight.
        if (layout == sl_DayFirst) {
            day = text.mid(0, 2);
            month = text.mid(3, 2);
            year = text.mid(6, 4);
            time = text.mid(11);
        } else if (layout == sl_YearWord) {
            // The year is two bytes with the low one first: "E507" is 0x07 * 256 + 0xE5 = 1792 +
            // 229 = 2021. The whole text "E507030F0A1400" reads as 2021-3-15, 10:20:0.
            year = QString::number(hexValue(text, 2) * 256 + hexValue(text, 0));
            month = hexPairs(text, 4, 1);
            day = hexPairs(text, 6, 1);
            time = hexPairs(text, 8, 1) + u':' + hexPairs(text, 10, 1) + u':' + hexPairs(text, 12, 1);
        } else {
            // One byte each for day, month, year, hour and minute: "0F03150A14" is 15, 3, 0x15 =
            // 21, 10 and 20, so 2021-3-15 10:20. A year byte above 99, such as FF = 255, is
            // refused, which keeps the year within 2000 to 2099.
            const int y = hexValue(text, 4);
            if (y > 99)
                return false;
            day = hexPairs(text, 0, 1);
            month = hexPairs(text, 2, 1);
            year = QString::number(2000 + y);
            time = hexPairs(text, 6, 1) + u':' + hexPairs(text, 8, 1);
        }
        // The three layouts meet in one text, such as "2021-3-15T10:20". It needs no leading zeros
        // because the parser cuts at the separators and not at fixed places.
        QString source = year + u'-' + month + u'-' + day + u'T' + time;
        QDateTime value;
        if (!parse_DateTimeText(source, value))
            return false;
        stored = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Uses up `source` while reading. `value` holds the current time when the result is false.
bool Tsdm::parse_DateTimeText(QString& source, QDateTime& value)
{
    value = QDateTime::currentDateTime();
    // Cuts the piece before the separator off the front of `source`, or takes all that is left
    // when the separator is absent. A piece that is no number gives the fallback. For "10:20" the
    // hour is 10, the minute takes the remaining 20, and the second finds nothing and becomes 0.
    auto part = [&source](QChar separator, int fallback) {
        const int at = source.indexOf(separator);
        const QString piece = at < 0 ? source : source.left(at);
        source = at < 0 ? QString() : source.mid(at + 1);
        return numtext::toInt32(piece).value_or(fallback);
    };
    // These calls must stay in this order, as each one starts where the one before it stopped.
    const int year = part(u'-', 2000);
    const int month = part(u'-', 1);
    const int day = part(u'T', 1);
    const int hour = part(u':', 0);
    const int minute = part(u':', 0);
    const int second = part(u':', 0);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The fallbacks cover pieces that cannot be read; a number out of range, such as month 13 or
    // hour 25, is caught here.
    if (!date.isValid() || !time.isValid())
        return false;
    value = QDateTime(date, time);
    return true;
}

bool Tsdm::get_SharpInfo_FromDevice()
{
    try {
        TI90& id = core().dd().i90();
        id.getFromDevice();
        TFDeviceInfo& device = fNRA.From.Device;
        device.ttInfo.FDIN = id.SerialNumber();
        device.ttInfo.FMIN = id.FiscalMemoryNumber();
        const std::optional<int> DTP = numtext::toInt32(id.shDTP());
        const std::optional<int> CCC = numtext::toInt32(id.shCCC());
        const std::optional<int> DD = numtext::toInt32(id.shDD());
        device.ident.DTP = DTP.value_or(0);
        device.ident.CCC = CCC.value_or(0);
        device.ident.NNNNNN = id.shNNNNNN();
        device.ident.DD = DD.value_or(0);
        // Checked after the assignments: on failure the numbers, the serial number and the fiscal
        // memory number are already stored, with 0 for a part that could not be read, while the
        // version fields below keep their earlier content.
        if (!DTP || !CCC || !DD) {
            misc_Component->show_MyAlert(kCannotRead);
            return false;
        }
        device.ident.OMVOBVIBV = id.shOMV() + u'.' + id.shOBV() + u'.' + id.shIBV();
        device.ident.HRD = id.shHV();
        device.ident.BTLDR = id.shBLV();
        return true;
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
        return false;
    }
}

// The IMSI is kept in three records, which have to agree; set it through here and not in one of
// them.
void Tsdm::set_IMSI(const QString& imsi)
{
    fNRA.From.Server.SIM.IMSI = imsi;
    fNRA.From.Server.lOp.ttInfo.SIM.IMSI = imsi;
    fNRA.From.Device.ttInfo.SIM.IMSI = imsi;
}

// Returns the last error code of the core, not the IMSI, which goes into the records through
// set_IMSI. They are emptied first, so a failed reading leaves no number of an earlier device
// behind.
int Tsdm::get_IMSI_FromDevice()
{
    try {
        set_IMSI(QString());
        const bool tab = tabFramedBound();
        if (!send(144,
                  tab ? TFDMisc::prepare_InputForSpecialSymbols(QStringLiteral("1\\t50\\t"))
                      : QStringLiteral("1,50"))) {
            alert_LastError();
        } else if (!fOutput.isEmpty()) {
            if (!tab)
                set_IMSI(fOutput);
            else if (core().answerFieldsList.size() == 2)
                set_IMSI(core().answerFieldsList[1]);
            else
                misc_Component->show_MyAlert(kNotByProtocol);
        } else if (modelTraits(dm_.settings().Model).modem) {
            change_TheMenu(0);
            // The device is asked through its modem when the command succeeded with an empty
            // answer. The number is kept in a local, because the key presses of change_TheMenu(1)
            // overwrite fOutput and the answer fields. get_IMSI_ATCmd turns standard exceptions
            // into an empty result, so the menu is still led back after one.
            const QString imsi = get_IMSI_ATCmd();
            change_TheMenu(1);
            if (!imsi.isEmpty())
                set_IMSI(imsi);
        }
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
    }
    return core().errContainer()->LastErrorCode();
}

// Two commands in sequence, each of which must be answered with a leading "P"; the second passes
// on AT+CIMI, the standard modem request for the IMSI. The number is the second field of that
// answer. A failure at any step gives an empty string without a message.
QString Tsdm::get_IMSI_ATCmd()
{
    try {
        if (!modelTraits(dm_.settings().Model).modem)
            return QString();
        if (!send(144, QStringLiteral("1,1,1")) || !fOutput.startsWith(u'P'))
            return QString();
        if (!send(144, QStringLiteral("1,61,1500,+CIMI")) || !fOutput.startsWith(u'P') ||
            core().answerFieldsList.size() < 2)
            return QString();
        return core().answerFieldsList[1].trimmed();
    } catch (const std::exception&) {
        return QString();
    }
}

// The key codes are sent as the device's 8-bit text; their results do not matter.
void Tsdm::change_TheMenu(int TRGT_CASE)
{
    if (!modelTraits(dm_.settings().Model).menuAroundModem)
        return;
    try {
        // Case 0 sends the code "21" five times, case 1 sends "54" once. Another value presses
        // nothing but still waits out the settling pause at the end.
        const int presses = TRGT_CASE == 0 ? 5 : (TRGT_CASE == 1 ? 1 : 0);
        const QByteArray key =
            WideStringToAnsiString(TRGT_CASE == 0 ? QStringLiteral("21") : QStringLiteral("54"), 1251);
        for (int k = 0; k < presses; ++k) {
            dm_.wait_For(kMenuKeyPauseMs);
            // Caught inside the loop so that one failed press does not stop the remaining ones.
            try {
                send(254, QString::fromLatin1(key));
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
    }
    dm_.wait_For(kMenuSettlePauseMs);
}

QString Tsdm::get_Address_From_Clishe()
{
    try {
        const TAddressLine line = modelTraits(rowModel()).addressLine;
        if (line == al_None)
            return QString();
        try {
            if (line == al_Variable) {
                add_NewDelimiters();
                if (!send(255, TFDMisc::prepare_InputForSpecialSymbols(QStringLiteral("Header[\\t]1[\\t][\\t]")))) {
                    alert_LastError();
                    return QString();
                }
                // check_NewProtAnswer comes first because it sets the error code and shows the
                // alert; the count then has to be exactly 2, the result code and the line.
                const bool shaped = check_NewProtAnswer(1, true, true, true) && core().answerFieldsList.size() == 2;
                return shaped ? core().answerFieldsList[1] : QString();
            }
            if (!send(43, QStringLiteral("I1")))
                return QString();
            return line == al_DosText ? fromDosCyrillic(fOutput) : fOutput;
        } catch (const std::exception&) {
            return QString();
        }
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
        return QString();
    }
}

// `index` counts from 0: up to 5 for mf_P, up to 9 for mf_R and mf_T. An index outside the range
// gives an empty string without bothering the device.
QString Tsdm::get_Clishe_HeaderRow(int index)
{
    try {
        const TModelFamily family = modelTraits(dm_.settings().Model).family;
        if (family == mf_P) {
            if (index < 0 || index > 5 || !send(43, QStringLiteral("I") + QString::number(index)))
                return QString();
            // A lone NUL character is how an empty line may arrive, and it is returned as an empty
            // string.
            return fOutput.isEmpty() || fOutput == QString(QChar(0)) ? QString() : fOutput;
        }
        if (family == mf_R) {
            if (index < 0 || index > 9)
                return QString();
            // This family counts its lines from 1, so index 0 is asked for as "6;1;;" after the
            // prefix.
            const bool ok =
                send(255, kLowQuote + QStringLiteral("6;") + QString::number(index + 1) + QStringLiteral(";;"));
            if (!ok || core().errContainer()->LastErrorCode() != 0 || fOutput.isEmpty() || fOutput.startsWith(u'E'))
                return QString();
            // Drops the first four characters and the last one: "abcdXYZq" gives "XYZ". The min
            // keeps chopped() within its allowed range when nothing follows the first four.
            return fOutput.mid(4).chopped(std::min<qsizetype>(1, fOutput.mid(4).size()));
        }
        if (family == mf_T) {
            if (index < 0 || index > 9)
                return QString();
            // The result of send is not looked at; the fields decide, with "0" in the first one
            // and the line in the second.
            send(255, QStringLiteral("Header\t") + QString::number(index) + QStringLiteral("\t\t"));
            const QStringList& f = core().answerFieldsList;
            return f.size() > 1 && f[0] == QLatin1String("0") ? f[1].trimmed() : QString();
        }
        return QString();
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
        return QString();
    }
}

// Where the number stands depends on the family: the first answer field for mf_P, the third part
// between semicolons for mf_R, and for mf_T the second part between TABs.
QString Tsdm::get_EIK()
{
    try {
        const TModelFamily family = modelTraits(dm_.settings().Model).family;
        if (family == mf_P) {
            send(99, QString());
            return core().answerFieldsList.value(0);
        }
        if (family == mf_R) {
            send(255, kLowQuote + QStringLiteral("18;1;"));
            return fOutput.isEmpty() || fOutput.startsWith(u'E') ? QString() : get_DelimitedField(u';', 2, fOutput);
        }
        if (family == mf_T) {
            send(255, QStringLiteral("TAXnumber\t\t\t"));
            return get_DelimitedField(u'\t', 1, fOutput);
        }
        return QString();
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
        return QString();
    }
}

// `n` counts from 0: in "18;1;123;" field 2 is "123". Too few delimiters give an empty string, the
// same as a field that is there but empty.
QString Tsdm::get_DelimitedField(QChar delimiter, uint8_t n, const QString& text)
{
    int from = 0;
    for (int k = 0; k < n; ++k) {
        const int at = text.indexOf(delimiter, from);
        if (at < 0)
            return QString();
        from = at + 1;
    }
    const int end = text.indexOf(delimiter, from);
    // The last field may lack a closing delimiter; a length of -1 makes mid() take the rest of the
    // text.
    return text.mid(from, end < 0 ? -1 : end - from);
}
