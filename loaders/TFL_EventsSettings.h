#pragma once
// What a transfer reports while it runs: the traffic recorder's state during the
// transfer, the progress events and how often they count, and whether the
// message queue is pumped between blocks.
#include <QObject>

class TFL_EventsSettings {
public:
    explicit TFL_EventsSettings(QObject* AOwner = nullptr) : FOwner(AOwner) { init(); }

    void init()
    {
        ActiveSniffer = false;
        ActivePorgress = false;
        PorgressStep = 100;
        ActiveProcessMessages = true;
    }
    void Assign(const TFL_EventsSettings& source)
    {
        ActiveSniffer = source.ActiveSniffer;
        ActivePorgress = source.ActivePorgress;
        PorgressStep = source.PorgressStep;
        ActiveProcessMessages = source.ActiveProcessMessages;
    }
    QObject* GetOwner() const { return FOwner; }

    bool ActiveSniffer;
    bool ActivePorgress;
    int PorgressStep;
    bool ActiveProcessMessages;

private:
    QObject* FOwner;
};
