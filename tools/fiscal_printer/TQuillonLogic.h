#pragma once
// The mechanics by which every page of the fiscal-printer tool talks to the device
// and reports: raw exchanges through the tool's device session, each giving a reply
// value (the answer's fields split at the separators the caller names, see
// TQuillonCodec.h), prepared input, checked exchanges, the firmware check, by-name
// commands, and the standard alerts. A page's logic derives from it.
#include "tools/common/TToolReply.h"
#include "tools/common/TToolSession.h"
#include "tools/fiscal_printer/TQuillonCodec.h"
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
    TQuillonState& state() { return c.state; }

    // One exchange through the session: the reply of this exchange alone, its answer
    // split at `separators` (the codec's). `secrets` are shown as '*' in the traffic.
    TToolReply exchange(uint16_t cmd, const QString& input, const QString& separators = QStringLiteral(","),
                        const QStringList& secrets = {}, const std::vector<TToolAnswerSecret>& answerSecrets = {});
    // exchange, the reply kept as this logic's last one (read by output(), field(),
    // lastCode() and the standard alerts); true when the exchange went through. Nothing
    // is sent after a lost link (see halted), nor once the tool closes (TToolSession).
    bool raw(uint16_t cmd, const QString& input, const QStringList& secrets = {});
    bool rawSplit(uint16_t cmd, const QString& input, const QString& separators,
                  const std::vector<TToolAnswerSecret>& answerSecrets = {});
    // The same with the input's special symbols expanded.
    bool rawPrepared(uint16_t cmd, const QString& input) { return raw(cmd, prepared(input)); }
    static QString prepared(const QString& input);
    const TToolReply& reply() const { return last_; }
    QString output() const { return last_.answer; }
    const QStringList& fields() const { return last_.fields(); }
    int fieldCount() const { return int(fields().size()); }
    // The answer field, empty when the answer has fewer fields.
    QString field(int index) const { return last_.field(index); }
    // The checked exchange: prepared input, at least that many answer fields, an
    // answer "F..." a failure; the message alerted when asked.
    bool checked(uint16_t cmd, const QString& input, int minimumAnswerCount, bool withErrMsg);
    // Command 90 "1": does the firmware know the newer option sets ("2.00BG")?
    TFirmware firmwareCheck();

    // By name, through the main data module: 0 or the result code.
    int setParam(const QString& command, const QString& param, const QString& value);
    int executeByName(const QString& command);
    int getParam(const QString& command, const QString& param, QString& value);

    // The last reply's result code and text (a by-name command's own reply).
    int lastCode() const { return last_.code; }
    QString lastMessage() const { return last_.message; }
    bool statusBit(int byteIndex, int bitIndex) const;

    // The recurring messages, of the last reply or the one given. After a link
    // failure only the first of them is shown, with the command where it stopped.
    void alert_Failure() { alert_Failure(last_); }
    void alert_Failure(const TToolReply& reply); // "Изпълнението на командата не премина успешно." with code and text
    void alert_Error() { alertOnce(last_.message); } // the reply's text alone
    void alertOnce(const QString& text);
    // True once the link failed in this operation: nothing more is sent.
    bool linkStopped() const { return c.link.stopped; }
    // The alert of a step that failed, so that no path says a lost link twice. After a link
    // failure in this operation: the link's error (after `lead` and a line break, when a
    // lead is given) with the command where it stopped, shown only if the operation has
    // not said it yet, and true. Otherwise `plain` as an alert (nothing when empty), false.
    bool alert_Stopped(const QString& plain = {}, const QString& lead = {});
    void alert_Exception(const std::exception& e);
    void alert(const QString& text);
    void information(const QString& text);
    bool question(const QString& text, bool defaultYes);
    bool confirm(bool defaultYes = false) { return question(QString::fromUtf16(kSure), defaultYes); }

    // The dates of a range the printer keeps with a two-digit year: false after the
    // alert of the first it cannot keep (nothing is to be sent then).
    bool datesWritable(const QDate& start, const QDate& end);

    // Fields joined into one command with ",", all checked before anything is sent:
    // every field but the last free of ","; none with a control character or a
    // character code page 1251 cannot carry; else an alert names the field and false.
    // Each item is the field's caption and its text (an empty caption: not checked).
    bool fieldsJoinable(const std::vector<std::pair<QString, QString>>& fields);

    void repaint();

    // Numbers: integers as the platform reads them (numtext), reals with the global
    // format settings.
    static bool toInt(const QString& text, int& value);
    static bool toNumber(const QString& text, long double& value);
    static QString fixed(long double value, int decimals);
    // An amount or rate the user typed ("." or "," as decimal mark) with exactly that
    // many decimals ("5" as "5.00"); TToolError naming the field when it is no number or
    // has more decimals that matter.
    static QString typedDecimal(const QString& field, const QString& text, int decimals);

    TQuillonContext& c;

private:
    // Nothing more is sent once the operation lost its link: true, the last reply then
    // the link's failure.
    bool halted();
    bool keep(uint16_t cmd, TToolReply reply);
    TToolReply last_;
};

template <class L>
L& TQuillonContext::logic()
{
    std::unique_ptr<TQuillonLogic>& slot = logics_[std::type_index(typeid(L))];
    if (!slot)
        slot = std::make_unique<L>(*this);
    return static_cast<L&>(*slot);
}
