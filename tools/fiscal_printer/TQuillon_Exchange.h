#pragma once
// How the pages of the fiscal-printer tool talk to the device: the raw exchange
// through the second data module's scratch fields and the main module's core, the
// answer's fields, and the recurring messages (standard failure alert, error-message
// alert, confirmation). Every page operation is built on one of these.
#include <QString>
#include <QStringList>
#include <functional>

class Tdm;
class Tsdm;
class TFiscalDevice;
class TToolMessages;

class TQuillon_Exchange {
public:
    TQuillon_Exchange(Tdm& dm, Tsdm& sdm, TToolMessages& messages);

    Tdm& dm() const { return dm_; }
    Tsdm& sdm() const { return sdm_; }
    TFiscalDevice& core() const;
    TToolMessages& messages() const { return messages_; }

    // fCmd, fInput and fOutput of the second module, then the core's customCommand.
    // `secrets` are shown as '*' in the traffic of this exchange only.
    bool raw(int command, const QString& input, const QStringList& secrets = {});
    const QString& output() const;
    const QStringList& fields() const;
    // The answer field, or an empty text when the answer has fewer fields.
    QString field(int index) const;

    // raw(); on failure the standard failure alert.
    bool send(int command, const QString& input, const QStringList& secrets = {});
    // Runs body; an exception is alerted with its message (the exception alert) and gives false.
    bool guarded(const std::function<bool()>& body);

    // "Изпълнението на командата не премина успешно." with the last code and message.
    void alert_StandardFailure();
    void alert_ErrorMessage();
    // "Сигурни ли сте?": true only for Yes.
    bool confirm(bool defaultYes = false);
    // A status bit of the latest answer (bytes and bits from 0).
    bool statusBit(int byteIndex, int bitIndex) const;
    // Lets the window paint and take clicks between two exchanges of a long operation.
    void pump() const;
    void repaint() const { if (onRepaint) onRepaint(); }

    // The form repaints itself here; nothing without a form.
    std::function<void()> onRepaint;
    // Long operations process the window's events through this; the default runs
    // QCoreApplication::processEvents.
    std::function<void()> onPump;

private:
    Tdm& dm_;
    Tsdm& sdm_;
    TToolMessages& messages_;
};

// Restores the core's separator list when it goes, after extra separators were
// added for one exchange.
class TDelimitersScope {
public:
    explicit TDelimitersScope(TFiscalDevice& core, const QStringList& extra = {});
    // Adds each separator that the list does not hold yet.
    void add(const QStringList& extra);
    ~TDelimitersScope();
    TDelimitersScope(const TDelimitersScope&) = delete;
    TDelimitersScope& operator=(const TDelimitersScope&) = delete;

private:
    TFiscalDevice& core_;
    QStringList saved_;
};

// The texts of the amounts the pages show: value / divisor in fixed notation.
QString quillon_Fixed(long double value, int decimals);
