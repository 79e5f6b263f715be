/*
 * Turns a command or a named variable into TAB-closed request text, sends it through the session
 * and sorts the reply into a value, a quiet false, a reported refusal or a TKB32LinkLost
 * exception. readVariable and writeVariable run the whole path. Code that calls exchange, command,
 * variable or setVariable itself has to pass the reply to check and test the values beforehand,
 * since a TAB inside a value would shift the fields after it. The methods are const, yet
 * answerRefused_ changes with each refused answer and is reset by readVariable.
 */
#include "tools/cash_register/kb32/TKB32Device.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "shell/Tdm.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolMessages.h"

namespace {

const QString kTab = QStringLiteral("\t");

// Index 0 is a real index and goes out as "0"; only negative ones, such as kNoIndex, leave the
// field empty.
QString indexText(int index)
{
    return index < 0 ? QString() : QString::number(index);
}

} // namespace

TKB32Device::TKB32Device(Tdm& dm, TToolMessages& messages, TToolRunner* runner)
    : dm_(dm), messages_(messages), session_(dm, runner)
{
}

TToolReply TKB32Device::exchange(std::uint16_t command, const QString& input, const TToolSecrets& secrets) const
{
    TToolReply reply = session_.exchange(command, input, kSeparator, secrets);
    // Only a reply without an exchange is renamed. An empty answer from a completed exchange keeps
    // MissingOutput, which garbled() relies on to tell it from a dead link.
    if (!reply.exchanged && reply.code == rc::MissingOutput) {
        // Nothing came back: the core files every empty answer under "missing output",
        // which would name a protocol mismatch; the user is told of the link instead.
        TConnector* link = dm_.fCore().activeLink();
        // A missing link counts as not active. The message is fetched anew below, so that the
        // alert's text agrees with the new code.
        reply.code = link && link->Active() ? rc::IOError : rc::ConnectionNotActive;
        reply.message = dm_.err_().get_ErrorMessageByCode(reply.code);
    }
    return reply;
}

TToolReply TKB32Device::variable(const QString& name, int index, bool secret) const
{
    TToolSecrets secrets;
    if (secret)
        secrets.answer.push_back(TToolAnswerSecret{1, 0, -1});
    return exchange(kb32cmd::variable, readVariableText(name, index), secrets);
}

TToolReply TKB32Device::setVariable(const QString& name, int index, const QString& value, bool secret) const
{
    TToolSecrets secrets;
    // Here the secret stands in the request, while in variable() it stands in the answer. An empty
    // value has nothing to hide and is not listed.
    if (secret && !value.isEmpty())
        secrets.request << value;
    return exchange(kb32cmd::variable, writeVariableText(name, index, value), secrets);
}

bool TKB32Device::disconnected() const
{
    return !dm_.settings().Connected.toDevice;
}

QString TKB32Device::linkLostText(const TToolReply& reply, const QString& where)
{
    // Named in the tool's words first; the link's own reason after them.
    const QString text = QStringLiteral("Връзката с устройството е прекъсната: ") +
        (reply.message.isEmpty() ? QStringLiteral("няма отговор") : reply.message);
    return where.isEmpty() ? text : text + QStringLiteral("\r\nРаботата спря при: ") + where;
}

// The order of the tests matters. The status bar is cleared first, so an old error does not
// outlast a good reply. The link comes before the codes, because a reply that was never exchanged
// says nothing about an item or client. The garbled case comes before the ShowErr choice, since it
// is alerted either way.
bool TKB32Device::check(const TToolReply& reply, const QString& where) const
{
    messages_.statusText(QString());
    if (reply.ok())
        return true;
    // Thrown and not returned: a scan takes false for a free number and would otherwise walk on
    // through all the remaining ones over a dead link.
    if (linkLost(reply))
        throw TKB32LinkLost(linkLostText(reply, where));
    if (reply.code == kNoItem || reply.code == kNoClient)
        return false;
    if (garbled(reply)) {
        // An empty answer or one without a result code: garbled, not a refusal.
        refuseAnswer(where.isEmpty() ? QStringLiteral("командата") : where, reply.message);
        return false;
    }
    if (ShowErr)
        messages_.alert(reply.message);
    else
        messages_.statusText(reply.message);
    return false;
}

// The last field is closed too: {"a", "b"} gives "a\tb\t", and an empty list gives an empty text.
QString TKB32Device::fieldsText(const QStringList& fields)
{
    QString text;
    for (const QString& f : fields)
        text += f + kTab;
    return text;
}

QString TKB32Device::readVariableText(const QString& name, int index)
{
    return fieldsText({name, indexText(index), QString()});
}

// The value takes the third field, which a read leaves empty: unit 3 named "kg" goes as
// "Unit_name\t3\tkg\t". With an empty value the text is the same as readVariableText gives.
QString TKB32Device::writeVariableText(const QString& name, int index, const QString& value)
{
    return fieldsText({name, indexText(index), value});
}

bool TKB32Device::readVariable(const QString& name, int index, QString& value, bool secret) const
{
    answerRefused_ = false;
    const TToolReply reply = variable(name, index, secret);
    if (!check(reply, variableWhere(name, index)))
        return false;
    // The result code alone, closed by its TAB: the variable holds no value.
    const bool codeOnly = fieldCount(reply) == 1 && reply.answer.endsWith(kSeparator);
    // "0\t" passes as an empty value, but "0" without its TAB is reported as a missing value, as
    // the answer may have been cut short.
    if (const QString problem = codeOnly ? QString() : answerProblem(reply, 1, 1, !secret); !problem.isEmpty()) {
        refuseAnswer(variableWhere(name, index), problem);
        return false;
    }
    // Reached only for an accepted answer; on each failure above the caller's value stays as it
    // was.
    value = reply.field(1);
    return true;
}

// "0\t1.00\t" splits into three pieces and "0\t1.00" into two, and both count as two fields.
int TKB32Device::fieldCount(const TToolReply& reply)
{
    // Every field is followed by TAB, the last one too: the empty piece after a closing
    // TAB is no field of the answer.
    const int pieces = int(reply.fields().size());
    return pieces > 0 && reply.answer.endsWith(kSeparator) ? pieces - 1 : pieces;
}

QString TKB32Device::answerProblem(const TToolReply& reply, int last, int first, bool showText)
{
    return fieldsProblem(reply, last, first, showText, true);
}

QString TKB32Device::leadingFieldsProblem(const TToolReply& reply, int last)
{
    return fieldsProblem(reply, last, 1, true, false);
}

// Starting at last + 1 leaves the character test no field to look at, and makes the message give
// the counts, not the missing value.
QString TKB32Device::missingFieldsProblem(const TToolReply& reply, int last)
{
    return fieldsProblem(reply, last, last + 1, false, false);
}

// The shared test behind the three methods above. The count comes first because the later loops
// index the fields directly and need last to be in range.
QString TKB32Device::fieldsProblem(const TToolReply& reply, int last, int first, bool showText, bool beyondChecked)
{
    // A secret's answer is not repeated in the alert.
    const auto quoted = [showText](const QString& text) {
        return showText ? QStringLiteral(" (\"%1\")").arg(shown(text)) : QString();
    };
    const int count = fieldCount(reply);
    // The count includes the result code, so data fields 1..last need count to be at least last +
    // 1. With last 3, "0\tA\t" counts two and is reported as 1 field in place of 3.
    if (count <= last)
        return last == first ? QStringLiteral("липсва стойност")
                             : QStringLiteral("полетата са %1 вместо %2").arg(qMax(0, count - 1)).arg(last);
    // Extra fields are refused only when they hold something: with last 1, "0\t5\t\t" passes and
    // "0\t5\t7\t" does not.
    for (int f = last + 1; beyondChecked && f < count; ++f)
        if (!reply.fields().at(f).isEmpty())
            return QStringLiteral("полетата са повече от %1").arg(last) + quoted(reply.answer);
    for (int f = first; f <= last; ++f)
        for (const QChar c : reply.fields().at(f))
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                return QStringLiteral("недопустим знак в полето %1").arg(f) + quoted(reply.fields().at(f));
    return {};
}

void TKB32Device::refuseAnswer(const QString& where, const QString& reason) const
{
    // Lets the caller of readVariable tell a false for the answer's form from a false for the
    // device's result code.
    answerRefused_ = true;
    messages_.alert(QStringLiteral("Неразбираем отговор на устройството за %1: %2").arg(where, reason));
}

bool TKB32Device::garbled(const TToolReply& reply)
{
    return reply.exchanged && (reply.code == rc::MissingOutput || reply.code == rc::OutputNotInteger);
}

QString TKB32Device::variableWhere(const QString& name, int index)
{
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    return index < 0 ? quoted : quoted + QStringLiteral(" (индекс %1)").arg(index);
}

QString TKB32Device::shown(const QString& text)
{
    // The limit counts characters of the source, before the escaping: 40 TABs give 160 characters
    // of "\x09". A text of exactly 40 gets no dots.
    constexpr int kShown = 40;
    QString out;
    for (const QChar c : text.left(kShown))
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return text.size() > kShown ? out + QStringLiteral("...") : out;
}

// Sends the value without marking it as secret; a secret goes through setVariable with its flag
// set.
bool TKB32Device::writeVariable(const QString& name, int index, const QString& value) const
{
    if (!checkFields({{name, value}}))
        return false;
    return check(setVariable(name, index, value), name);
}

QString TKB32Device::fieldProblem(const QString& fieldName, const QString& value, int maxLength, int row)
{
    return toolFieldRefusal(TToolField{fieldName, value, maxLength, row}, kTab);
}

bool TKB32Device::checkFields(const QList<QPair<QString, QString>>& namedValues) const
{
    std::vector<TToolField> fields;
    for (const auto& [name, value] : namedValues)
        fields.push_back(TToolField{name, value});
    return checkFields(fields);
}

bool TKB32Device::checkFields(std::span<const TToolField> fields) const
{
    const QString problem = toolFieldsRefusal(fields, kTab);
    if (problem.isEmpty())
        return true;
    messages_.alert(problem);
    return false;
}

// Meant to run before the first row is written, so that a bad row leaves the device untouched. It
// stops at the first refusal, giving one alert at most; an empty list passes.
bool TKB32Device::rowsSound(const std::vector<int>& rows, const std::function<QString(int row)>& refusalOf) const
{
    for (const int row : rows)
        if (const QString refusal = refusalOf(row); !refusal.isEmpty()) {
            messages_.alert(refusal);
            return false;
        }
    return true;
}

QString TKB32Device::get_DelimitedField(QChar separator, int index, const QString& source)
{
    return ExtractDelimitedField(separator, index, source);
}
