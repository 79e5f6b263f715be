#include "tools/fiscal_printer/TQuillonLogic.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/TFormatSettings.h"
#include "tools/common/TToolDecimal.h"
#include "tools/common/TToolError.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace command = quillon::command;

TQuillonContext::TQuillonContext(Tdm& d, Tsdm& s, TToolMessages& m, TLongWork& w, TToolRunner* runner)
    : dm(d), sdm(s), messages(m), work(w), session(d, runner)
{
}

TQuillonContext::~TQuillonContext() = default;

TFiscalDevice& TQuillonLogic::core() const
{
    return c.dm.fCore();
}

TToolReply TQuillonLogic::exchange(uint16_t cmd, const QString& input, const QString& separators,
                                  const QStringList& secrets, const std::vector<TToolAnswerSecret>& answerSecrets)
{
    TToolSecrets masked;
    masked.request = secrets;
    if (!answerSecrets.empty()) {
        // Counted at every separator of this answer, as its fields are.
        std::vector<TAnswerSecret> parts;
        for (const TToolAnswerSecret& a : answerSecrets)
            parts.push_back(TAnswerSecret{a.field, a.from, a.count});
        QStringList list;
        for (QChar ch : separators)
            list << QString(ch);
        core().mask_AnswerInTraffic(std::move(parts), list);
    }
    TToolReply r = c.session.exchange(cmd, input, QChar(quillon::kSeparator), masked);
    if (separators != QLatin1String(","))
        r.setFields(quillon::answerFields(r.answer, separators));
    return r;
}

bool TQuillonLogic::keep(uint16_t cmd, TToolReply reply)
{
    last_ = std::move(reply);
    if (!last_.exchanged && last_.linkFailed() && !c.link.stopped) {
        c.link.stopped = true;
        c.link.command = cmd;
        c.link.reply = last_;
    }
    return last_.exchanged;
}

bool TQuillonLogic::halted()
{
    if (!c.link.stopped)
        return false;
    last_ = c.link.reply; // the operation ended at the link failure
    return true;
}

bool TQuillonLogic::raw(uint16_t cmd, const QString& input, const QStringList& secrets)
{
    if (halted())
        return false;
    return keep(cmd, exchange(cmd, input, QStringLiteral(","), secrets));
}

bool TQuillonLogic::rawSplit(uint16_t cmd, const QString& input, const QString& separators,
                            const std::vector<TToolAnswerSecret>& answerSecrets)
{
    if (halted())
        return false;
    return keep(cmd, exchange(cmd, input, separators, {}, answerSecrets));
}

QString TQuillonLogic::prepared(const QString& input)
{
    return TFDMisc::prepare_InputForSpecialSymbols(input);
}

bool TQuillonLogic::checked(uint16_t cmd, const QString& input, int minimumAnswerCount, bool withErrMsg)
{
    raw(cmd, prepared(input));
    bool ok = last_.exchanged;
    if (ok && fieldCount() < minimumAnswerCount) {
        // No answer where one was due: the exchange counts as timed out.
        if (fields().isEmpty()) {
            last_.code = rc::Timeout;
            last_.message = c.dm.err_().get_ErrorMessageByCode(rc::Timeout);
        }
        ok = false;
    }
    if (ok && cmd != 90 && output().startsWith(u'F')) {
        if (last_.code == 0) {
            last_.code = rc::GeneralError;
            last_.message = c.dm.err_().get_ErrorMessageByCode(rc::GeneralError);
        }
        alert(output());
        alert(last_.message);
        return false;
    }
    if (!ok && withErrMsg)
        alert_Stopped(last_.message);
    return ok;
}

TQuillonLogic::TFirmware TQuillonLogic::firmwareCheck()
{
    if (!raw(command::kDiagnosticInfo, QStringLiteral("1")))
        return TFirmware::noAnswer;
    const QByteArray answer = TFDMisc::convert_WideString_ToAnsiString(output(), 1251);
    return answer.contains("2.00BG") ? TFirmware::newer : TFirmware::older;
}

int TQuillonLogic::setParam(const QString& command, const QString& param, const QString& value)
{
    c.dm.set_InputParam_ByName(command, param, value);
    last_ = c.session.current(true);
    return last_.code;
}

int TQuillonLogic::executeByName(const QString& command)
{
    TCommandsItem* item = core().find(command);
    if (!item || !item->VisibleForExport) { // as the by-name commands take only exported ones
        c.dm.set_err_Code(rc::CommandNotFound);
        last_ = c.session.current(true);
        return last_.code;
    }
    // Through the session as every exchange of the tool: the window's turn before it, and
    // nothing sent once the tool has closed (but for the rest of a unit under way).
    try {
        last_ = c.session.execute(*item);
    } catch (const std::exception&) {
        last_ = c.session.current(true); // what the command left in the error container
    }
    return last_.code;
}

int TQuillonLogic::getParam(const QString& command, const QString& param, QString& value)
{
    c.dm.get_OutputParam_ByName(command, param, value);
    last_ = c.session.current(true);
    return last_.code;
}

bool TQuillonLogic::statusBit(int byteIndex, int bitIndex) const
{
    return core().dd().LowLevel().get_sBytesState(byteIndex, bitIndex);
}

void TQuillonLogic::alert_Failure(const TToolReply& reply)
{
    const QString crlf = QStringLiteral("\r\n");
    alertOnce(QStringLiteral("Изпълнението на командата не премина успешно.") + crlf + QStringLiteral("Код на грешка: ") +
              QString::number(reply.code) + crlf + QStringLiteral("Пояснение: ") + reply.message + crlf);
}

void TQuillonLogic::alertOnce(const QString& text)
{
    if (!c.link.stopped) {
        alert(text);
        return;
    }
    if (c.link.alerted)
        return;
    c.link.alerted = true;
    alert(text + QStringLiteral("\r\nОперацията е прекратена при команда ") + QString::number(c.link.command) +
          QStringLiteral("."));
}

bool TQuillonLogic::alert_Stopped(const QString& plain, const QString& lead)
{
    if (!c.link.stopped) {
        if (!plain.isEmpty())
            alert(plain);
        return false;
    }
    alertOnce(lead.isEmpty() ? last_.message : lead + QStringLiteral("\r\n") + last_.message);
    return true;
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

bool TQuillonLogic::datesWritable(const QDate& start, const QDate& end)
{
    QString refusal = quillon::dateRefusal(QStringLiteral("Начална дата"), start);
    if (refusal.isEmpty())
        refusal = quillon::dateRefusal(QStringLiteral("Крайна дата"), end);
    if (refusal.isEmpty())
        return true;
    alert(refusal);
    return false;
}

bool TQuillonLogic::fieldsJoinable(const std::vector<std::pair<QString, QString>>& joined)
{
    // Every field is checked before anything is sent; only the last may hold a ",".
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i].first.isEmpty())
            continue; // a place holder for the rest of the command
        const QString separators = i + 1 < joined.size() ? QStringLiteral(",") : QString();
        const QString refusal = toolFieldRefusal(TToolField{joined[i].first, joined[i].second}, separators);
        if (!refusal.isEmpty()) {
            alert(refusal);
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

QString TQuillonLogic::typedDecimal(const QString& field, const QString& text, int decimals)
{
    const TToolDecimal value = TToolDecimal::read(field, text);
    const QString out = value.format(decimals);
    if (TToolDecimal::parse(out)->compare(value) != 0)
        throw TToolError(QStringLiteral("Полето \"%1\" приема до %2 знака след десетичния знак.").arg(field).arg(decimals));
    return out;
}

QString TQuillonLogic::fixed(long double value, int decimals)
{
    QString s = QString::number(double(value), 'f', decimals);
    const QChar sep = TFormatSettings::global().DecimalSeparator;
    if (sep != u'.')
        s.replace(u'.', sep);
    return s;
}
