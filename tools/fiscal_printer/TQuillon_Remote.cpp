#include "tools/fiscal_printer/TQuillon_Remote.h"

#include "tools/common/TToolMessages.h"

#include <QTimer>

namespace {

class TQuillon_QTimer : public TQuillon_Timer {
public:
    TQuillon_QTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    void setEnabled(bool on) override
    {
        if (on && !timer_.isActive())
            timer_.start();
        else if (!on)
            timer_.stop();
    }
    bool enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TQuillon_Timer> make_QuillonQTimer()
{
    return std::make_unique<TQuillon_QTimer>();
}

TQuillon_Remote::TQuillon_Remote(TQuillon_Exchange& io, TQuillon_TimerFactory timers)
    : io_(io), poll_(timers()), countdown_(timers())
{
    poll_->setInterval(kPollMs);
    countdown_->setInterval(kCountdownMs);
    poll_->setEnabled(false);
    countdown_->setEnabled(false);
    poll_->onTimeout = [this] { tmr_RemooteServiceTimer(); };
    countdown_->onTimeout = [this] { tmr_Remoote_StartNextTimer(); };
}

TQuillon_Remote::~TQuillon_Remote() = default;

QString TQuillon_Remote::padded(int value)
{
    return QString::number(value).rightJustified(8, u'0');
}

bool TQuillon_Remote::on() const
{
    return serviceOn ? serviceOn() : localOn_;
}

void TQuillon_Remote::btn_RemooteServiceOnClick()
{
    const bool now = !on();
    localOn_ = now;
    if (set_ServiceOn)
        set_ServiceOn(now);
    if (enable_PageTree)
        enable_PageTree(!now);
    io_.repaint();
    fRemoteCounter = kStartCounter;
    failedPolls = 0;
    if (now) {
        lb_RemoteCounter_01 = {QStringLiteral("Брой запитвания до затваряне на сесията: "), Colour::none, true};
        lb_RemoteCounter_02 = {padded(fRemoteCounter), Colour::green, true};
        btn_RemooteServiceOn_caption = QStringLiteral("Отдалечен сервиз - стоп!");
        tmr_RemooteServiceTimer();
    } else {
        poll_->setEnabled(false);
        countdown_->setEnabled(false);
        lb_RemooteSessionSecs.text.clear();
        lb_RemooteService.text.clear();
        lb_RemoteCounter_01.text.clear();
        lb_RemoteCounter_02.text.clear();
        btn_RemooteServiceOn_caption = QStringLiteral("Отдалечен сервиз - старт!");
    }
    io_.repaint();
}

void TQuillon_Remote::tmr_RemooteServiceTimer()
{
    poll_->setEnabled(false);
    btn_RemooteServiceOn_enabled = false;
    countdown_->setEnabled(false);
    lb_RemooteSessionSecs.text.clear();
    lb_RemooteService = {QStringLiteral("Връзка със сървър - моля изчакайте!"), Colour::green, true};
    io_.repaint();

    bool linkFailed = false;
    try {
        // Only the answer text counts, as the printer's server side keeps it.
        linkFailed = !io_.raw(144, QStringLiteral("1,43,C"));
        const QString answer = io_.output();
        if (answer.isEmpty())
            ++fRemoteCounter;
        else if (answer.startsWith(u'F'))
            --fRemoteCounter;
        else
            fRemoteCounter = kStartCounter;
    } catch (...) {
        linkFailed = true;
    }
    failedPolls = linkFailed ? failedPolls + 1 : 0;

    Colour colour = lb_RemoteCounter_02.colour;
    if (fRemoteCounter <= 42)
        colour = Colour::green;
    if (fRemoteCounter <= 35)
        colour = Colour::blue;
    if (fRemoteCounter <= 25)
        colour = Colour::maroon;
    if (fRemoteCounter <= 15)
        colour = Colour::red;
    lb_RemoteCounter_02 = {padded(fRemoteCounter), colour, true};
    btn_RemooteServiceOn_enabled = true;
    fRemote_NextSessionSec = kSecondsBetweenPolls;

    // A dead link answers nothing: after a few failed polls in a row the session ends.
    const bool deadLink = failedPolls >= kMaxFailedPolls;
    if (fRemoteCounter > 0 && !deadLink) {
        poll_->setEnabled(on());
        countdown_->setEnabled(poll_->enabled());
    } else {
        lb_RemooteService.visible = lb_RemooteSessionSecs.visible = false;
        lb_RemoteCounter_01.visible = lb_RemoteCounter_02.visible = false;
        if (on())
            btn_RemooteServiceOnClick();
        if (deadLink)
            io_.messages().alert(QStringLiteral("Принтерът не отговаря на ") + QString::number(kMaxFailedPolls) +
                                 QStringLiteral(" поредни запитвания. Отдалеченият сервиз е спрян."));
    }
    io_.repaint();
}

void TQuillon_Remote::tmr_Remoote_StartNextTimer()
{
    --fRemote_NextSessionSec;
    lb_RemooteService.visible = lb_RemooteSessionSecs.visible = true;
    lb_RemooteService.colour = Colour::black;
    const int s = fRemote_NextSessionSec;
    if (s >= 12)
        lb_RemooteSessionSecs.colour = Colour::green;
    else if (s >= 8)
        lb_RemooteSessionSecs.colour = Colour::blue;
    else if (s >= 4)
        lb_RemooteSessionSecs.colour = Colour::maroon;
    else if (s >= 1)
        lb_RemooteSessionSecs.colour = Colour::red;
    lb_RemooteService.text = QStringLiteral("Секунди до следваща връзка със сървър: ");
    lb_RemooteSessionSecs.text = padded(s);
    if (s <= 0) {
        countdown_->setEnabled(false);
        lb_RemooteService.text.clear();
        lb_RemooteSessionSecs.text.clear();
    }
    io_.repaint();
}
