#include "tools/fiscal_printer/TQuillonRemote.h"

#include <QTimer>

namespace {

class TQuillonQTimer : public TQuillonTimer {
public:
    TQuillonQTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override
    {
        if (!on)
            timer_.stop();
        else if (!timer_.isActive())
            timer_.start();
    }
    bool enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

const QString kStatus = QStringLiteral("lb_RemooteService");
const QString kSeconds = QStringLiteral("lb_RemooteSessionSecs");
const QString kCounterCaption = QStringLiteral("lb_RemoteCounter_01");
const QString kCounter = QStringLiteral("lb_RemoteCounter_02");
const QString kButton = QStringLiteral("btn_RemooteServiceOn");

} // namespace

std::unique_ptr<TQuillonTimer> make_QuillonQTimer()
{
    return std::make_unique<TQuillonQTimer>();
}

TQuillonRemote::TQuillonRemote(TQuillonContext& context) : TQuillonLogic(context), factory_(make_QuillonQTimer)
{
    state().fRemoteCounter = kStartCounter;
    state().fRemote_NextSessionSec = kSecondsBetweenPolls;
}

TQuillonRemote::~TQuillonRemote() = default;

void TQuillonRemote::set_TimerFactory(TQuillonTimerFactory factory)
{
    factory_ = std::move(factory);
    poll_.reset();
    countdown_.reset();
}

void TQuillonRemote::make_Timers()
{
    if (poll_)
        return;
    const auto tick = [this](void (TQuillonRemote::*step)()) {
        return [this, step] {
            if (runner)
                runner([this, step] { (this->*step)(); });
            else
                (this->*step)();
        };
    };
    poll_ = factory_();
    poll_->setInterval(kPollMs);
    poll_->setEnabled(false);
    poll_->onTimeout = tick(&TQuillonRemote::tmr_RemooteServiceTimer);
    countdown_ = factory_();
    countdown_->setInterval(kCountdownMs);
    countdown_->setEnabled(false);
    countdown_->onTimeout = tick(&TQuillonRemote::tmr_Remoote_StartNextTimer);
}

TQuillonTimer& TQuillonRemote::pollTimer()
{
    make_Timers();
    return *poll_;
}

TQuillonTimer& TQuillonRemote::countdownTimer()
{
    make_Timers();
    return *countdown_;
}

QString TQuillonRemote::padded(int value)
{
    return QString::number(value).rightJustified(8, u'0');
}

void TQuillonRemote::show(const QString& label, const QString& text, TColour colour, bool visible)
{
    v().setText(label, text);
    if (colour != TColour::none)
        set_Colour(label, colour);
    v().setVisible(label, visible);
}

void TQuillonRemote::set_Colour(const QString& label, TColour colour)
{
    colours_[label] = colour;
    if (onColour)
        onColour(label, colour);
}

void TQuillonRemote::btn_RemooteServiceOnClick()
{
    make_Timers();
    on_ = !on_;
    if (c.host.setRemoteServiceTimer)
        c.host.setRemoteServiceTimer(on_);
    if (enable_PageTree)
        enable_PageTree(!on_);
    repaint();
    state().fRemoteCounter = kStartCounter;
    failedPolls_ = 0;
    if (on_) {
        show(kCounterCaption, QStringLiteral("Брой запитвания до затваряне на сесията: "), TColour::none);
        show(kCounter, padded(state().fRemoteCounter), TColour::green);
        v().setText(kButton, QStringLiteral("Отдалечен сервиз - стоп!"));
        tmr_RemooteServiceTimer();
    } else {
        poll_->setEnabled(false);
        countdown_->setEnabled(false);
        for (const QString& label : {kSeconds, kStatus, kCounterCaption, kCounter})
            v().setText(label, QString());
        v().setText(kButton, QStringLiteral("Отдалечен сервиз - старт!"));
    }
    repaint();
}

void TQuillonRemote::tmr_RemooteServiceTimer()
{
    make_Timers();
    poll_->setEnabled(false);
    v().setEnabled(kButton, false);
    countdown_->setEnabled(false);
    v().setText(kSeconds, QString());
    show(kStatus, QStringLiteral("Връзка със сървър - моля изчакайте!"), TColour::green);
    repaint();

    int& counter = state().fRemoteCounter;
    bool linkFailed = true;
    try {
        // Only the answer text counts; a failed exchange leaves it empty.
        linkFailed = !raw(144, QStringLiteral("1,43,C"));
        const QString answer = output();
        if (answer.isEmpty())
            ++counter;
        else if (answer.startsWith(u'F'))
            --counter;
        else
            counter = kStartCounter;
    } catch (const std::exception&) {
    }
    failedPolls_ = linkFailed ? failedPolls_ + 1 : 0;

    TColour colour = this->colour(kCounter);
    if (counter <= 42)
        colour = TColour::green;
    if (counter <= 35)
        colour = TColour::blue;
    if (counter <= 25)
        colour = TColour::maroon;
    if (counter <= 15)
        colour = TColour::red;
    show(kCounter, padded(counter), colour);
    v().setEnabled(kButton, true);
    state().fRemote_NextSessionSec = kSecondsBetweenPolls;

    const bool deadLink = failedPolls_ >= kMaxFailedPolls;
    if (counter > 0 && !deadLink) {
        poll_->setEnabled(on_);
        countdown_->setEnabled(poll_->enabled());
    } else {
        for (const QString& label : {kStatus, kSeconds, kCounterCaption, kCounter})
            v().setVisible(label, false);
        if (on_)
            btn_RemooteServiceOnClick();
        if (deadLink)
            alert(QStringLiteral("Принтерът не отговори на ") + QString::number(kMaxFailedPolls) +
                  QStringLiteral(" поредни запитвания. Отдалеченото сервизиране е прекратено."));
    }
    repaint();
}

void TQuillonRemote::tmr_Remoote_StartNextTimer()
{
    make_Timers();
    const int s = --state().fRemote_NextSessionSec;
    v().setVisible(kStatus, true);
    v().setVisible(kSeconds, true);
    set_Colour(kStatus, TColour::black);
    if (s >= 12)
        set_Colour(kSeconds, TColour::green);
    else if (s >= 8)
        set_Colour(kSeconds, TColour::blue);
    else if (s >= 4)
        set_Colour(kSeconds, TColour::maroon);
    else if (s >= 1)
        set_Colour(kSeconds, TColour::red);
    v().setText(kStatus, QStringLiteral("Секунди до следваща връзка със сървър: "));
    v().setText(kSeconds, padded(s));
    if (s <= 0) {
        countdown_->setEnabled(false);
        v().setText(kStatus, QString());
        v().setText(kSeconds, QString());
    }
    repaint();
}
