#include "tools/fiscal_printer/TQuillonRemote.h"

#include "tools/fiscal_printer/TQuillonCommands.h"

#include <QTimer>

namespace command = quillon::command;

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

constexpr TQuillonRemoteData::Label kStatus = TQuillonRemoteData::Status;
constexpr TQuillonRemoteData::Label kSeconds = TQuillonRemoteData::Seconds;
constexpr TQuillonRemoteData::Label kCounterCaption = TQuillonRemoteData::CounterCaption;
constexpr TQuillonRemoteData::Label kCounter = TQuillonRemoteData::Counter;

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

void TQuillonRemote::show(Label l, const QString& text, TColour colour, bool visible)
{
    label(l).text = text;
    if (colour != TColour::none)
        set_Colour(l, colour);
    label(l).visible = visible;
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
        c.remote.button = QStringLiteral("Отдалечен сервиз - стоп!");
        tmr_RemooteServiceTimer();
    } else {
        poll_->setEnabled(false);
        countdown_->setEnabled(false);
        for (Label l : {kSeconds, kStatus, kCounterCaption, kCounter})
            label(l).text.clear();
        c.remote.button = QStringLiteral("Отдалечен сервиз - старт!");
    }
    repaint();
}

void TQuillonRemote::tmr_RemooteServiceTimer()
{
    make_Timers();
    poll_->setEnabled(false);
    c.remote.buttonEnabled = false;
    countdown_->setEnabled(false);
    label(kSeconds).text.clear();
    show(kStatus, QStringLiteral("Връзка със сървър - моля изчакайте!"), TColour::green);
    repaint();

    int& counter = state().fRemoteCounter;
    bool linkFailed = true;
    try {
        // Only the answer text counts; a failed exchange leaves it empty.
        linkFailed = !raw(command::kRemoteService, QStringLiteral("1,43,C"));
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
    c.remote.buttonEnabled = true;
    state().fRemote_NextSessionSec = kSecondsBetweenPolls;

    const bool deadLink = failedPolls_ >= kMaxFailedPolls;
    if (counter > 0 && !deadLink) {
        poll_->setEnabled(on_);
        countdown_->setEnabled(poll_->enabled());
    } else {
        for (Label l : {kStatus, kSeconds, kCounterCaption, kCounter})
            label(l).visible = false;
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
    label(kStatus).visible = true;
    label(kSeconds).visible = true;
    set_Colour(kStatus, TColour::black);
    if (s >= 12)
        set_Colour(kSeconds, TColour::green);
    else if (s >= 8)
        set_Colour(kSeconds, TColour::blue);
    else if (s >= 4)
        set_Colour(kSeconds, TColour::maroon);
    else if (s >= 1)
        set_Colour(kSeconds, TColour::red);
    label(kStatus).text = QStringLiteral("Секунди до следваща връзка със сървър: ");
    label(kSeconds).text = padded(s);
    if (s <= 0) {
        countdown_->setEnabled(false);
        label(kStatus).text.clear();
        label(kSeconds).text.clear();
    }
    repaint();
}
