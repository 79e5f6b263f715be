#pragma once
// Who uses the device now: the main window (a script, the connect, a loader's transfer)
// or a configuration tool (an operation, a long work). The work of either lets the
// window take clicks between its exchanges, so each holds the device for its span and
// what the other side would start meanwhile is refused before it touches anything: one
// user of the device at a time. Holds of one user nest (a tool's reconnect runs the
// window's connect inside the tool's operation).
#include <QObject>

enum class TDeviceUser { none, window, tool };

class TDeviceUse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TDeviceUser user() const { return user_; }
    // Whether `who` may start a work on the device now: no other user holds it.
    bool freeFor(TDeviceUser who) const { return user_ == TDeviceUser::none || user_ == who; }

    // The device held by `who` while the hold lives; refused (false) while another user
    // holds it. Without a use (nullptr) every hold is granted: nothing else shares the device.
    class THold {
    public:
        THold(TDeviceUse* use, TDeviceUser who);
        ~THold();
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;
        explicit operator bool() const { return granted_; }

    private:
        TDeviceUse* use_; // the use this hold counts in; nullptr when refused or none
        bool granted_;
    };

Q_SIGNALS:
    // The device was taken by a user or set free.
    void changed();

private:
    TDeviceUser user_ = TDeviceUser::none;
    int holds_ = 0;
};
