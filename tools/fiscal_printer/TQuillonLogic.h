#pragma once
// The mechanics by which every page of the fiscal-printer tool talks to the device
// and reports: raw exchanges through the main data module's core (the command,
// input and answer in the second data module's scratch fields), prepared input,
// answer fields, checked exchanges, the firmware check, by-name commands, and the
// standard alerts. A page's logic derives from it.
#include "tools/fiscal_printer/TQuillonContext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class TFiscalDevice;

class TQuillonLogic {
public:
    explicit TQuillonLogic(TQuillonContext& context) : c(context) {}
    virtual ~TQuillonLogic() = default;

    // What the firmware check found.
    enum class TFirmware { noAnswer, newer, older };

    static constexpr const char16_t* kNewerFirmware = u"Тези опции са налични при по-нов фирмуер от текущия.";
    static constexpr const char16_t* kSure = u"Сигурни ли сте?";

protected:
    TFiscalDevice& core() const;
    TQuillonValues& v() { return c.values; }
    TQuillonState& state() { return c.state; }

    // One raw exchange: fCmd, fInput, fOutput of the second data module and the
    // core's customCommand. The answer fields are cleared first, so a failed
    // exchange never leaves the fields of an earlier answer. `secrets` are shown
    // as '*' in the traffic.
    bool raw(uint16_t cmd, const QString& input, const QStringList& secrets = {});
    // The same with the input's special symbols expanded.
    bool rawPrepared(uint16_t cmd, const QString& input) { return raw(cmd, prepared(input)); }
    static QString prepared(const QString& input);
    QString output() const;
    const QStringList& fields() const;
    int fieldCount() const { return int(fields().size()); }
    // The answer field, empty when the answer has fewer fields.
    QString field(int index) const;
    // The second data module's checked exchange (minimum field count, message).
    bool checked(uint16_t cmd, const QString& input, int minimumAnswerCount, bool withErrMsg);
    // Command 90 "1": does the firmware know the newer option sets ("2.00BG")?
    TFirmware firmwareCheck();

    // By name, through the main data module: 0 or the result code.
    int setParam(const QString& command, const QString& param, const QString& value);
    int executeByName(const QString& command);
    int getParam(const QString& command, const QString& param, QString& value);

    int lastCode() const;
    QString lastMessage() const;
    bool statusBit(int byteIndex, int bitIndex) const;

    // The recurring messages.
    void alert_Failure(); // "Изпълнението на командата не премина успешно." with code and text
    void alert_Error(); // the error container's text alone
    void alert_Exception(const std::exception& e);
    void alert(const QString& text);
    void information(const QString& text);
    bool question(const QString& text, bool defaultYes);
    bool confirm(bool defaultYes = false) { return question(QString::fromUtf16(kSure), defaultYes); }
    // A validation alert: the text, the control gets the focus.
    void refuse(const QString& text, const QString& focusControl);

    // Fields joined into one command with ",": every field but the last must be free
    // of "," and control characters; else an alert names the field and false.
    // Each item is the field's caption and its text.
    bool fieldsJoinable(const std::vector<std::pair<QString, QString>>& fields);

    void repaint();

    // Numbers: integers as the platform reads them (numtext), reals with the global
    // format settings.
    static bool toInt(const QString& text, int& value);
    static bool toNumber(const QString& text, long double& value);
    static QString fixed(long double value, int decimals);

    TQuillonContext& c;
};

template <class L>
L& TQuillonContext::logic()
{
    std::unique_ptr<TQuillonLogic>& slot = logics_[std::type_index(typeid(L))];
    if (!slot)
        slot = std::make_unique<L>(*this);
    return static_cast<L&>(*slot);
}
