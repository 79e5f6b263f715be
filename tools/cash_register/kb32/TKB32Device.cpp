#include "tools/cash_register/kb32/TKB32Device.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolMessages.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLF = QStringLiteral("\n");

QString indexText(int index)
{
    return index < 0 ? QString() : QString::number(index);
}

} // namespace

TKB32Device::TKB32Device(Tdm& dm, TToolMessages& messages) : dm_(dm), messages_(messages) {}

bool TKB32Device::add_KB32_Delimiters(TFiscalDevice& core)
{
    try {
        for (const QString& d : {kTab, kLF})
            if (!core.delimitersList.contains(d))
                core.delimitersList.append(d);
        return true;
    } catch (...) {
        return false;
    }
}

bool TKB32Device::add_KB32_Delimiters()
{
    return add_KB32_Delimiters(dm_.fCore());
}

int TKB32Device::lastCode() const
{
    return dm_.err_().LastErrorCode();
}

bool TKB32Device::StatusUpdate()
{
    try {
        messages_.statusText(QString());
        const int code = lastCode();
        if (code == 0)
            return true;
        if (code == kNoItem || code == kNoClient)
            return false;
        const QString text = dm_.err_().LastErrorMessage();
        if (ShowErr)
            messages_.alert(text);
        else
            messages_.statusText(text);
        return false;
    } catch (...) {
        return false;
    }
}

bool TKB32Device::send(uint16_t command, const QString& input)
{
    answered_ = dm_.fCore().customCommand(command, input, answer_);
    return answered_;
}

bool TKB32Device::sendSecret(uint16_t command, const QString& input, const QString& secret)
{
    if (!secret.isEmpty())
        dm_.fCore().mask_InTraffic({secret});
    return send(command, input);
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

bool TKB32Device::readVariable(const QString& name, int index, QString& value)
{
    send(255, readVariableText(name, index));
    if (!StatusUpdate())
        return false;
    value = field(1);
    return true;
}

bool TKB32Device::writeVariable(const QString& name, int index, const QString& value)
{
    if (!checkFields({{name, value}}))
        return false;
    send(255, writeVariableText(name, index, value));
    return StatusUpdate();
}

QString TKB32Device::fieldProblem(const QString& fieldName, const QString& value)
{
    return refusedFieldText(value, fieldName, kTab);
}

bool TKB32Device::checkFields(const QList<QPair<QString, QString>>& namedValues)
{
    for (const auto& [name, value] : namedValues) {
        const QString problem = fieldProblem(name, value);
        if (!problem.isEmpty()) {
            messages_.alert(problem);
            return false;
        }
    }
    return true;
}

QString TKB32Device::get_DelimitedField(QChar separator, int index, const QString& source)
{
    return ExtractDelimitedField(separator, index, source);
}
