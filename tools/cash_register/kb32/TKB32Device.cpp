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

QString indexText(int index)
{
    return index < 0 ? QString() : QString::number(index);
}

} // namespace

TKB32Device::TKB32Device(Tdm& dm, TToolMessages& messages) : dm_(dm), messages_(messages), session_(dm) {}

TToolReply TKB32Device::exchange(std::uint16_t command, const QString& input, const TToolSecrets& secrets) const
{
    TToolReply reply = session_.exchange(command, input, kSeparator, secrets);
    if (!reply.exchanged && reply.code == rc::MissingOutput) {
        // Nothing came back: the core files every empty answer under "missing output",
        // which would name a protocol mismatch; the user is told of the link instead.
        TConnector* link = dm_.fCore().activeLink();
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
    if (secret && !value.isEmpty())
        secrets.request << value;
    return exchange(kb32cmd::variable, writeVariableText(name, index, value), secrets);
}

QString TKB32Device::linkLostText(const TToolReply& reply, const QString& where)
{
    const QString text = reply.message.isEmpty() ? QStringLiteral("Няма връзка с устройството.") : reply.message;
    return where.isEmpty() ? text : text + QStringLiteral("\r\nРаботата спря при: ") + where;
}

bool TKB32Device::check(const TToolReply& reply, const QString& where) const
{
    messages_.statusText(QString());
    if (reply.ok())
        return true;
    if (linkLost(reply))
        throw TKB32LinkLost(linkLostText(reply, where));
    if (reply.code == kNoItem || reply.code == kNoClient)
        return false;
    if (ShowErr)
        messages_.alert(reply.message);
    else
        messages_.statusText(reply.message);
    return false;
}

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

QString TKB32Device::writeVariableText(const QString& name, int index, const QString& value)
{
    return fieldsText({name, indexText(index), value});
}

bool TKB32Device::readVariable(const QString& name, int index, QString& value) const
{
    const TToolReply reply = variable(name, index);
    if (!check(reply, name))
        return false;
    if (reply.fields.size() < 2) {
        // The code alone, or no TAB after it: no value to take, not an empty one.
        const QString text = QStringLiteral("Неразбираем отговор на устройството за \"%1\": \"%2\"").arg(name, reply.answer);
        if (ShowErr)
            messages_.alert(text);
        else
            messages_.statusText(text);
        return false;
    }
    value = reply.field(1);
    return true;
}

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
