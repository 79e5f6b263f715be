/*
 * Shows message boxes with a shared caption and owner, and waits without freezing the window. The
 * box methods fill a TMessageBoxRequest and pass it to MessageBoxes::show; the show_ variants call
 * them with an empty caption, which captionOr replaces with fMyCaption. sleep_ForMSec repeats the
 * replaceable fSleepStep and reports progress through fOnWait.
 */
#include "support/TFDMisc.h"

#include "support/MessageBoxes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>

namespace {

constexpr const char* componentVersion = "1.0.0.0";
constexpr const char* currentFolder = "./";

// One waiting step that keeps the window alive and does not spin.
void waitKeepingEventsAlive(int ms)
{
    // Without an application, or on another thread, a plain sleep is enough: the window's events
    // are handled on the application's thread.
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // Other event handlers run inside this loop until the timer quits it, so the component's state
    // may change before the wait returns.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TFDMisc::TFDMisc(QObject* owner)
    : QObject(owner), comPorts(std::make_unique<TComPortsUsage>()), fVersion(QLatin1String(componentVersion)),
      fPersonalFolder(QLatin1String(currentFolder)), fSettingsFolder(QLatin1String(currentFolder)),
      fLogFolder(QLatin1String(currentFolder)), fApplicationFolder(QLatin1String(currentFolder)),
      fSleepStep(waitKeepingEventsAlive)
{
}

TFDMisc::~TFDMisc() = default;

void TFDMisc::SetOwner_HWND(QObject* owner)
{
    // Held in a QPointer, which turns null when the owner is destroyed, so later boxes get no
    // dangling owner.
    fOwnerHWND = owner;
}

QObject* TFDMisc::ownerWindow() const
{
    return fOwnerHWND;
}

QString TFDMisc::captionOr(const QString& messageCaption) const
{
    return messageCaption.isEmpty() ? fMyCaption : messageCaption;
}

void TFDMisc::myAlert(const QString& messageText, const QString& messageCaption, TMiscDialogTypes messageType) const
{
    // Any other dialog type shows nothing and gives no sign of it.
    if (messageType != inf_OkBtn)
        return;
    TMessageBoxRequest r;
    r.text = messageText;
    r.caption = captionOr(messageCaption);
    r.owner = fOwnerHWND;
    MessageBoxes::show(r);
}

void TFDMisc::myInformation(const QString& messageText, const QString& messageCaption,
                            TMiscDialogTypes messageType) const
{
    if (messageType != inf_OkBtn)
        return;
    TMessageBoxRequest r;
    r.text = messageText;
    r.caption = captionOr(messageCaption);
    r.icon = TBoxIcon::Information;
    r.owner = fOwnerHWND;
    r.platformInformation = fOwnerHWND.isNull(); // the platform's dialog keeps its own title
    MessageBoxes::show(r);
}

int TFDMisc::myQuestion(const QString& messageText, const QString& messageCaption, TMiscDialogTypes messageType) const
{
    TMessageBoxRequest r;
    r.text = messageText;
    r.caption = captionOr(messageCaption);
    r.buttons = TBoxButtons::YesNo;
    // Only qstn_YesNo_FBtn preselects Yes; every other type, even one that is not a question,
    // preselects No.
    r.defaultButton = messageType == qstn_YesNo_FBtn ? idYes : idNo;
    r.icon = TBoxIcon::Question;
    r.owner = fOwnerHWND;
    return MessageBoxes::show(r);
}

bool TFDMisc::myQuestion_Boolean(const QString& messageText, const QString& messageCaption,
                                 TMiscDialogTypes messageType) const
{
    // Anything but idNo counts as agreement, whereas the show_MyQuestion_ methods accept idYes
    // alone.
    return myQuestion(messageText, messageCaption, messageType) != idNo;
}

void TFDMisc::show_MyAlert(const QString& target_Message) const
{
    myAlert(target_Message, QString(), inf_OkBtn);
}

void TFDMisc::show_MyInfo(const QString& target_Message) const
{
    myInformation(target_Message, QString(), inf_OkBtn);
}

bool TFDMisc::show_MyQuestion_Def_No(const QString& target_Message) const
{
    try {
        return myQuestion(target_Message, QString(), qstn_YesNo_SBtn) == idYes;
    } catch (const std::exception&) {
        return false;
    }
}

bool TFDMisc::show_MyQuestion_Def_Yes(const QString& target_Message) const
{
    try {
        // A box that fails with a std::exception counts as No, even though Yes is the default
        // button here.
        return myQuestion(target_Message, QString(), qstn_YesNo_FBtn) == idYes;
    } catch (const std::exception&) {
        return false;
    }
}

void TFDMisc::sleep_ForMSec(quint32 targetMsec)
{
    constexpr quint32 stepMs = 100;
    constexpr int stepsPerEvent = 10;
    quint64 elapsed = 0; // wide enough that a wait near the 32-bit limit still ends
    int step = 0;
    // Testing after the step rounds the wait up to whole steps, with at least one: 0 waits 100 ms
    // and 250 waits 300 ms. The count adds nominal steps, not measured time.
    do {
        fSleepStep(static_cast<int>(stepMs));
        elapsed += stepMs;
        if (++step == stepsPerEvent) {
            step = 0;
            // For 2500 ms this fires at 1000 and 2000. The cast loses nothing, as the highest
            // value reported is 4294967000.
            if (fOnWait)
                fOnWait(this, static_cast<quint32>(elapsed));
        }
    } while (elapsed < targetMsec);
}
