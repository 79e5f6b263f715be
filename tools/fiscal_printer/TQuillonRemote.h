#pragma once
// The remote-service session (page jvpg_RemmoteServices): while on, the printer is
// polled with command 144 every 15 seconds, the seconds to the next poll count down
// once a second, and a counter of the polls left ends the session when it runs out.
// The two timers come from a factory, so tests drive them by hand.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <functional>
#include <memory>

// One timer of the page: a QTimer in the program, a hand-driven one in tests.
class TQuillonTimer {
public:
    virtual ~TQuillonTimer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    std::function<void()> onTimeout;
};
using TQuillonTimerFactory = std::function<std::unique_ptr<TQuillonTimer>()>;
std::unique_ptr<TQuillonTimer> make_QuillonQTimer();

class TQuillonRemote : public TQuillonLogic {
public:
    explicit TQuillonRemote(TQuillonContext& context);
    ~TQuillonRemote() override;

    static constexpr int kPollMs = 15000;
    static constexpr int kCountdownMs = 1000;
    static constexpr int kStartCounter = 42;
    static constexpr int kSecondsBetweenPolls = 15;
    // Polls in a row whose exchange failed before the session is ended (a dead link
    // leaves an empty answer, which alone would raise the counter for ever).
    static constexpr int kMaxFailedPolls = 3;

    using TColour = TQuillonColour;
    using Label = TQuillonRemoteData::Label;

    // Before the first use: where the timers come from (QTimer by default).
    void set_TimerFactory(TQuillonTimerFactory factory);
    // How a timer's tick runs (the form runs it as one operation); directly by default.
    std::function<void(const std::function<void()>&)> runner;
    // The page tree is enabled exactly while the service is off.
    std::function<void(bool enable)> enable_PageTree;

    bool serviceOn() const { return on_; }
    int failedPolls() const { return failedPolls_; }
    TColour colour(Label label) const { return c.remote.labels[std::size_t(label)].colour; }
    TQuillonTimer& pollTimer();
    TQuillonTimer& countdownTimer();

    void btn_RemooteServiceOnClick();
    void tmr_RemooteServiceTimer();
    void tmr_Remoote_StartNextTimer();
    static QString padded(int value);

private:
    void make_Timers();
    TQuillonRemoteData::Shown& label(Label l) { return c.remote.labels[std::size_t(l)]; }
    void show(Label l, const QString& text, TColour colour, bool visible = true);
    void set_Colour(Label l, TColour colour) { label(l).colour = colour; }

    TQuillonTimerFactory factory_;
    std::unique_ptr<TQuillonTimer> poll_;
    std::unique_ptr<TQuillonTimer> countdown_;
    bool on_ = false;
    int failedPolls_ = 0;
};
