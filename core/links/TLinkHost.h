#pragma once
// What a link needs of the core that owns it, and nothing more: where to leave a
// result code (the error container, once the core has checked that its shared
// components are there) and the identification read right after opening. The
// time-outs and the traffic monitor belong to the link itself.
class TErrContainer;

class TLinkHost {
public:
    // 0 when the error container and the utility component are assigned; else the
    // code of the missing one, already reported to the user.
    virtual int check_LinkServices() = 0;
    // The container every outcome goes to; nullptr when none is assigned.
    virtual TErrContainer* linkErrors() const = 0;
    // The identification after opening, when the bound description asks for it
    // (after delayMs): 0 when not asked or read, OpenError when it failed.
    virtual int identify_AfterOpening(int delayMs) = 0;
    // Told while a read waits for the device's bytes, between two short slices of its
    // wait: false when the wait is to end now. The link may have been closed meanwhile.
    virtual bool link_Waiting() { return true; }
    // The window's turns during such a wait come at most this often (milliseconds).
    static constexpr int kTurnMs = 25;

protected:
    ~TLinkHost() = default;
};
