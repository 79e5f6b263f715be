#include "tools/fiscal_printer/TQuillonLogic.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/IntegerText.h"
#include "support/TFormatSettings.h"
#include "tools/common/TToolMessages.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

TQuillonContext::TQuillonContext(Tdm& d, Tsdm& s, TToolMessages& m) : dm(d), sdm(s), messages(m) {}

TQuillonContext::~TQuillonContext() = default;

TFiscalDevice& TQuillonLogic::core() const
{
    return c.dm.fCore();
}

bool TQuillonLogic::raw(uint16_t cmd, const QString& input, const QStringList& secrets)
{
    Tsdm& s = c.sdm;
    s.fInput = input;
    s.fOutput.clear();
    s.fCmd = cmd;
    core().answerFieldsList.clear();
    if (!secrets.isEmpty())
        core().mask_InTraffic(secrets);
    return core().customCommand(uint16_t(s.fCmd), s.fInput, s.fOutput);
}

QString TQuillonLogic::prepared(const QString& input)
{
    return TFDMisc::prepare_InputForSpecialSymbols(input);
}

QString TQuillonLogic::output() const
{
    return c.sdm.fOutput;
}

const QStringList& TQuillonLogic::fields() const
{
    return core().answerFieldsList;
}

QString TQuillonLogic::field(int index) const
{
    const QStringList& f = fields();
    return index >= 0 && index < f.size() ? f.at(index) : QString();
}

bool TQuillonLogic::checked(uint16_t cmd, const QString& input, int minimumAnswerCount, bool withErrMsg)
{
    core().answerFieldsList.clear();
    return c.sdm.execute_CustomCommand(cmd, input, minimumAnswerCount, withErrMsg);
}

TQuillonLogic::TFirmware TQuillonLogic::firmwareCheck()
{
    if (!raw(90, QStringLiteral("1")))
        return TFirmware::noAnswer;
    const QByteArray answer = TFDMisc::convert_WideString_ToAnsiString(output(), 1251);
    return answer.contains("2.00BG") ? TFirmware::newer : TFirmware::older;
}

int TQuillonLogic::setParam(const QString& command, const QString& param, const QString& value)
{
    return c.dm.set_InputParam_ByName(command, param, value);
}

int TQuillonLogic::executeByName(const QString& command)
{
    return c.dm.execute_Command_ByName(command);
}

int TQuillonLogic::getParam(const QString& command, const QString& param, QString& value)
{
    return c.dm.get_OutputParam_ByName(command, param, value);
}

int TQuillonLogic::lastCode() const
{
    return c.dm.err_().LastErrorCode();
}

QString TQuillonLogic::lastMessage() const
{
    return c.dm.err_().LastErrorMessage();
}

bool TQuillonLogic::statusBit(int byteIndex, int bitIndex) const
{
    return core().dd().LowLevel().get_sBytesState(byteIndex, bitIndex);
}

void TQuillonLogic::alert_Failure()
{
    const QString crlf = QStringLiteral("\r\n");
    c.sdm.fTmp_Str = QStringLiteral("Изпълнението на командата не премина успешно.") + crlf +
                     QStringLiteral("Код на грешка: ") + QString::number(lastCode()) + crlf +
                     QStringLiteral("Пояснение: ") + lastMessage() + crlf;
    alert(c.sdm.fTmp_Str);
}

void TQuillonLogic::alert_Error()
{
    alert(lastMessage());
}

void TQuillonLogic::alert_Exception(const std::exception& e)
{
    alert(QString::fromUtf8(e.what()));
}

void TQuillonLogic::alert(const QString& text)
{
    c.messages.alert(text);
}

void TQuillonLogic::information(const QString& text)
{
    c.messages.information(text);
}

bool TQuillonLogic::question(const QString& text, bool defaultYes)
{
    return c.messages.question(text, defaultYes);
}

void TQuillonLogic::refuse(const QString& text, const QString& focusControl)
{
    alert(text);
    if (!focusControl.isEmpty())
        v().setFocus(focusControl);
}

bool TQuillonLogic::fieldsJoinable(const std::vector<std::pair<QString, QString>>& joined)
{
    for (std::size_t i = 0; i + 1 < joined.size(); ++i) {
        const QString& text = joined[i].second;
        const bool bad = std::any_of(text.begin(), text.end(),
                                     [](QChar ch) { return ch == u',' || ch.unicode() < 0x20 || ch.unicode() == 0x7F; });
        if (bad) {
            alert(QStringLiteral("Полето \"") + joined[i].first +
                  QStringLiteral("\" не може да съдържа запетая или управляващ знак."));
            return false;
        }
    }
    return true;
}

void TQuillonLogic::repaint()
{
    if (c.host.repaint)
        c.host.repaint();
}

bool TQuillonLogic::toInt(const QString& text, int& value)
{
    const std::optional<int> parsed = numtext::toInt32(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
}

bool TQuillonLogic::toNumber(const QString& text, long double& value)
{
    QString t = text.trimmed();
    const QChar sep = TFormatSettings::global().DecimalSeparator;
    if (sep != u'.') {
        if (t.contains(u'.'))
            return false;
        t.replace(sep, u'.');
    }
    // No thousands separators ("1,000" would travel as two fields of a command) and
    // no infinity or NaN, which no printer takes as an amount or a rate.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double parsed = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString TQuillonLogic::fixed(long double value, int decimals)
{
    QString s = QString::number(double(value), 'f', decimals);
    const QChar sep = TFormatSettings::global().DecimalSeparator;
    if (sep != u'.')
        s.replace(u'.', sep);
    return s;
}
