#pragma once
// The remote-service session (page jvpg_RemmoteServices): while on, the printer is
// polled with command 144 every 15 seconds, the seconds to the next poll count down
// once a second, and a counter of polls left ends the session when it runs out.
// The two timers come from a factory, so tests drive them by hand.
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>
#include <functional>
#include <memory>

class QTimer;

// One timer of the page: QTimer in the program, a hand-driven one in tests.
class TQuillon_Timer {
public:
    virtual ~TQuillon_Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    std::function<void()> onTimeout;
};
using TQuillon_TimerFactory = std::function<std::unique_ptr<TQuillon_Timer>()>;
// The program's timers: QTimer on the GUI thread.
std::unique_ptr<TQuillon_Timer> make_QuillonQTimer();

class TQuillon_Remote {
public:
    static constexpr int kPollMs = 15000;
    static constexpr int kCountdownMs = 1000;
    static constexpr int kStartCounter = 42;
    static constexpr int kSecondsBetweenPolls = 15;
    // Polls in a row whose exchange failed before the session is ended.
    static constexpr int kMaxFailedPolls = 3;

    enum class Colour { none, green, blue, maroon, red, black };
    struct Label {
        QString text;
        Colour colour = Colour::none;
        bool visible = true;
    };

    TQuillon_Remote(TQuillon_Exchange& io, TQuillon_TimerFactory timers = make_QuillonQTimer);
    ~TQuillon_Remote();

    // The main window's RemooteServiceTimer: read and written through these.
    std::function<bool()> serviceOn;
    std::function<void(bool)> set_ServiceOn;
    // The page tree is enabled exactly while the service is off.
    std::function<void(bool)> enable_PageTree;

    int fRemoteCounter = kStartCounter;
    int fRemote_NextSessionSec = kSecondsBetweenPolls;
    int failedPolls = 0;
    Label lb_RemooteService{QStringLiteral("Връзка със сървъра - моля изчакайте!")};
    Label lb_RemooteSessionSecs, lb_RemoteCounter_01, lb_RemoteCounter_02;
    QString btn_RemooteServiceOn_caption = QStringLiteral("Отдалечен сервиз - старт!");
    bool btn_RemooteServiceOn_enabled = true;

    void btn_RemooteServiceOnClick();
    void tmr_RemooteServiceTimer();
    void tmr_Remoote_StartNextTimer();

    TQuillon_Timer& pollTimer() { return *poll_; }
    TQuillon_Timer& countdownTimer() { return *countdown_; }
    static QString padded(int value);

private:
    bool on() const;

    TQuillon_Exchange& io_;
    std::unique_ptr<TQuillon_Timer> poll_;
    std::unique_ptr<TQuillon_Timer> countdown_;
    bool localOn_ = false; // without a main window
};
