// The by-name command interface of the forms and the device helpers around it.
#include "shell/Tdm.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TIOItem.h"
#include "core/model/TIOParameters.h"
#include "shell/ModelTraits.h"
#include "shell/TAppSettings.h"
#include "support/IntegerText.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <exception>

// A command the forms may reach: found by one of its names and exported.
TCommandsItem* Tdm::exported_Command(const QString& command_Name)
{
    TCommandsItem* command = fCore_->find(command_Name);
    return command && command->VisibleForExport ? command : nullptr;
}

// A parameter of an exported command by its name, or the code why there is none.
int Tdm::find_Param(const QString& command_Name, const QString& param_Name, TParamCase list, TIOItem*& param)
{
    TCommandsItem* command = exported_Command(command_Name);
    if (!command)
        return rc::CommandNotFound;
    TIOParameters& params = list == inputParam ? command->iParams : command->oParams;
    if (params.Count() == 0)
        return list == inputParam ? rc::NoInputParams : rc::NoOutputParams;
    param = params.find(param_Name);
    return param ? 0 : rc::ParamNotFound;
}

// The result is also left in the container, on failure too.
int Tdm::with_Param(const QString& command_Name, const QString& param_Name, TParamCase list,
                    const std::function<void(TIOItem&)>& use)
{
    int result = rc::GeneralError;
    try {
        set_err_Code(rc::GeneralError);
        TIOItem* param = nullptr;
        result = find_Param(command_Name, param_Name, list, param);
        if (result == 0)
            use(*param);
    } catch (const std::exception&) {
        result = rc::GeneralError;
    }
    set_err_Code(result);
    return result;
}

int Tdm::set_InputParam_ByName(const QString& command_Name, const QString& param_Name, const QString& param_Value)
{
    return with_Param(command_Name, param_Name, inputParam, [&](TIOItem& p) { p.Value = param_Value; });
}

int Tdm::get_OutputParam_ByName(const QString& command_Name, const QString& param_Name, QString& param_Value)
{
    param_Value.clear();
    return with_Param(command_Name, param_Name, outputParam, [&](TIOItem& p) { param_Value = p.Value; });
}

// A missing or hidden command leaves -33038 in the container too, not the
// lookup's -10526, so the code returned and the code kept agree.
int Tdm::execute_Command_ByName(const QString& command_Name)
{
    try {
        TCommandsItem* command = exported_Command(command_Name);
        if (!command) {
            set_err_Code(rc::CommandNotFound);
            return rc::CommandNotFound;
        }
        command->Execute();
        return err_Code();
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

bool Tdm::tryTo_ExecuteCustomCommand(int cmd, const QString& InputWStr, QString& OutputWStr, int& currentErrorCode)
{
    currentErrorCode = 0;
    try {
        if (!fCore_->customCommand(uint16_t(cmd), InputWStr, OutputWStr) || has_LogicalError(cmd)) {
            currentErrorCode = err_Code();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm::has_LogicalError(int cmd)
{
    int value = 0;
    try {
        if (fCore_->dd().LowLevel().ProtocolType() == protocol_Type2) {
            const QStringList& fields = fCore_->answerFieldsList;
            if (fields.isEmpty()) {
                value = rc::MissingOutput;
            } else {
                value = numtext::toInt32(fields.first()).value_or(cmd == 90 ? 0 : rc::GeneralError);
            }
        }
    } catch (const std::exception& e) {
        misc_Component->show_MyAlert(QString::fromUtf8(e.what()));
    }
    set_err_Code(value);
    return value != 0;
}

int Tdm::get_90Values()
{
    try {
        fValuesOf90 = T90{};
        const bool tab = fCore_->dd().LowLevel().ProtocolType() == protocol_Type2;
        QString input = tab ? QStringLiteral("1\t") : QStringLiteral("1");
        if (!tab && !fCore_->delimitersList.contains(QStringLiteral(" ")))
            fCore_->delimitersList << QStringLiteral(" ");
        QString answer;
        int code = 0;
        if (!tryTo_ExecuteCustomCommand(90, TFDMisc::prepare_InputForSpecialSymbols(input), answer, code))
            return code;
        const QStringList& f = fCore_->answerFieldsList;
        const int first = tab ? 1 : 0;
        auto field = [&](int i) { return first + i < f.size() ? f[first + i] : QString(); };
        fValuesOf90 = {field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7)};
        f_ValuesOf90Sharp.NNNNNN = fValuesOf90.deviceName;
        f_ValuesOf90Sharp.SN = fValuesOf90.serialNumber;
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

QString Tdm::get_SharpValue()
{
    try {
        TI90& id = fCore_->dd().i90();
        id.getFromDevice();
        return id.shDTP() + u',' + id.shCCC() + u',' + id.shNNNNNN() + u',' + id.shDD() + u',' + id.shOMV() + u'.' +
            id.shOBV() + u'.' + id.shIBV() + u',' + id.shSN() + u',' + id.shHV() + u',' + id.shBLV();
    } catch (const std::exception&) {
        return QString();
    }
}

bool Tdm::serviceFW_Ask(QString& input, QString& expected) const
{
    const TServiceAsk ask = modelTraits(settings().Model).serviceAsk;
    if (ask == sa_Comma) {
        input = QStringLiteral("?");
        expected = QStringLiteral("P,SERVICE");
    } else if (ask == sa_Tab) {
        input = QStringLiteral("?[\\t]");
        expected = QStringLiteral("0\tSERVICE\t");
    } else {
        return false;
    }
    input = TFDMisc::prepare_InputForSpecialSymbols(input);
    return true;
}

bool Tdm::check_ForServiceFW()
{
    try {
        QString input;
        QString expected;
        if (!serviceFW_Ask(input, expected))
            return false;
        QString answer;
        if (!fCore_->customCommand(90, input, answer))
            return false;
        return answer == expected;
    } catch (const std::exception&) {
        return false;
    }
}

// The default passwords are settings (with their factory values), not code.
bool Tdm::init_OperatorValues()
{
    try {
        if (settings().Model == dm_UNKNOWN)
            return false;
        fOperator_Code = 1;
        fTill_Number = 1;
        fOperator_Password = modelTraits(settings().Model).fourDigitPassword
            ? settings().OperatorDefaults.Password
            : settings().OperatorDefaults.ShortPassword;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm::check_DefItemsRange(const QString& editText, int valueStart, int valueEnd, int& tmpInt)
{
    bool ok = false;
    const int value = editText.trimmed().toInt(&ok);
    if (!ok)
        return false;
    tmpInt = value < valueStart ? valueStart : (value > valueEnd ? valueEnd : value);
    return true;
}

bool Tdm::TryStrToWord(const QString& S, uint16_t& W)
{
    W = 0;
    bool ok = false;
    const qlonglong value = S.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    W = uint16_t(value & 0xFFFF);
    return true;
}
