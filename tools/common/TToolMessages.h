#pragma once
// Where a tool's device logic reports to the user: alerts, information, questions
// with their default answer, the platform's plain box (exceptions) and the status
// bar text. The default goes to the program's message boxes (TFDMisc, so to the
// installed alerts or a test's answerer); a form may put its status bar behind
// statusText, a test may record everything.
//
// A tool that closes with the program says nothing more (setQuiet, by its runner's
// close): what its work still reports while it unwinds (the stop, a failure, the
// result) shows no box, and a question is answered No. A sink that shows a box of its
// own asks quiet() first.
#include <QString>

class TFDMisc;

class TToolMessages {
public:
    explicit TToolMessages(const TFDMisc* misc = nullptr) : misc_(misc) {}
    virtual ~TToolMessages() = default;

    // Under the program's fixed caption, or the caption of the call below that
    // runs them (caption()).
    virtual void alert(const QString& text);
    virtual void information(const QString& text);
    // True for Yes; the box's default button is Yes when defaultYes, else No.
    virtual bool question(const QString& text, bool defaultYes);
    // The platform's plain message box: the text only (exceptions in handlers).
    virtual void plainMessage(const QString& text);
    // The tool's status bar; nothing by default.
    virtual void statusText(const QString& text);

    // From now on no box is shown (the tool closes with the program).
    void setQuiet() { quiet_ = true; }
    bool quiet() const { return quiet_; }

    // The same boxes under a caption of their own (empty: the fixed caption). They
    // run the overridable ones above, which read the caption from caption().
    void alert(const QString& text, const QString& caption);
    void information(const QString& text, const QString& caption);
    bool question(const QString& text, bool defaultYes, const QString& caption);
    // The caption of the box being shown; empty outside the calls above.
    const QString& caption() const { return caption_; }

    // "Exception in method "<name>":<message>", the message straight after the
    // colon: the text a handler shows and a routine that raises passes on.
    static QString exceptionText(const QString& methodName, const QString& message);
    // exceptionText shown with plainMessage.
    void exceptionIn(const QString& methodName, const QString& message);

    // The electronic journal's readings of every tool: the line that closes what is told
    // of a reading that did not get the whole journal, and the texts of one the user
    // stopped ("Стоп"), after the line or at the document it was at.
    static QString journalNotWholeText();
    static QString journalStoppedAfterLineText(qint64 line);
    static QString journalStoppedAtDocumentText(qint64 document);

private:
    class CaptionScope;

    const TFDMisc* misc_;
    QString caption_;
    bool quiet_ = false;
};

// Texts that more than one tool says alike.
namespace tooltext {

// "Запиши" of a tax-rates page before a read of the page has succeeded.
inline const QString taxRatesNotRead = QStringLiteral("Данъчните ставки не са прочетени от устройството.");

} // namespace tooltext
