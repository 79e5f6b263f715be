/*
 * Routes a tool's messages to the program's boxes, through the TFDMisc given or a default one
 * built for the call. The overloads with a caption set caption_ for the length of one call and run
 * the plain overload, which reads it back. Once quiet_ is set, the box functions here return
 * before showing anything, and a question comes back as No.
 */
#include "tools/common/TToolMessages.h"

#include "support/MessageBoxes.h"
#include "support/TFDMisc.h"

#include <utility>

// Holds a call's caption for the time of the call, also when the box throws.
class TToolMessages::CaptionScope {
public:
    // Moves the former caption out before the new one is set, so nested calls get theirs back in
    // reverse order.
    CaptionScope(TToolMessages& owner, const QString& caption) : owner_(owner), saved_(std::move(owner.caption_))
    {
        owner_.caption_ = caption;
    }
    ~CaptionScope() { owner_.caption_ = std::move(saved_); }
    CaptionScope(const CaptionScope&) = delete;
    CaptionScope& operator=(const CaptionScope&) = delete;

private:
    TToolMessages& owner_;
    QString saved_;
};

void TToolMessages::alert(const QString& text)
{
    if (quiet_)
        return;
    const TFDMisc fallback;
    (misc_ ? *misc_ : fallback).myAlert(text, caption_, inf_OkBtn);
}

void TToolMessages::information(const QString& text)
{
    if (quiet_)
        return;
    const TFDMisc fallback;
    (misc_ ? *misc_ : fallback).myInformation(text, caption_, inf_OkBtn);
}

bool TToolMessages::question(const QString& text, bool defaultYes)
{
    if (quiet_)
        return false; // nobody is there to say Yes
    const TFDMisc fallback;
    const TFDMisc& m = misc_ ? *misc_ : fallback;
    // The default button does not decide the result of a failure: a box that throws a
    // std::exception gives false even with defaultYes.
    try {
        return m.myQuestion(text, caption_, defaultYes ? qstn_YesNo_FBtn : qstn_YesNo_SBtn) == idYes;
    } catch (const std::exception&) {
        return false; // a box that fails answers No
    }
}

void TToolMessages::plainMessage(const QString& text)
{
    if (quiet_)
        return;
    TMessageBoxRequest request;
    request.text = text;
    request.platformInformation = true;
    MessageBoxes::show(request);
}

void TToolMessages::statusText(const QString&) {}

void TToolMessages::alert(const QString& text, const QString& caption)
{
    // Has to be a named local: a temporary would be destroyed, and the caption restored, before
    // the box opens.
    const CaptionScope scope(*this, caption);
    alert(text);
}

void TToolMessages::information(const QString& text, const QString& caption)
{
    const CaptionScope scope(*this, caption);
    information(text);
}

bool TToolMessages::question(const QString& text, bool defaultYes, const QString& caption)
{
    const CaptionScope scope(*this, caption);
    return question(text, defaultYes);
}

QString TToolMessages::exceptionText(const QString& methodName, const QString& message)
{
    return QStringLiteral("Exception in method \"") + methodName + QStringLiteral("\":") + message;
}

void TToolMessages::exceptionIn(const QString& methodName, const QString& message)
{
    // Goes through the virtual plainMessage(), so an override receives the text; the version here
    // drops it once quiet.
    plainMessage(exceptionText(methodName, message));
}

QString TToolMessages::journalNotWholeText()
{
    return QStringLiteral("Прочетените редове не са целият КЛЕН.");
}

QString TToolMessages::journalStoppedAfterLineText(qint64 line)
{
    return QStringLiteral("Четенето на КЛЕН е спряно след ред %1.\r\n").arg(line) + journalNotWholeText();
}

QString TToolMessages::journalStoppedAtDocumentText(qint64 document)
{
    return QStringLiteral("Четенето на КЛЕН е спряно при документ %1.\r\n").arg(document) + journalNotWholeText();
}
