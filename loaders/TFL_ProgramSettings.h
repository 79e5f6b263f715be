#pragma once
// Window placement values that the firmware loader keeps in its settings file.
#include <QObject>

class TFL_ProgramSettings {
public:
    explicit TFL_ProgramSettings(QObject* AOwner = nullptr) : FOwner(AOwner) { init(); }

    void init()
    {
        DefaultMonitor = 0;
        Top = 0;
        Left = 0;
    }
    void Assign(const TFL_ProgramSettings& source)
    {
        DefaultMonitor = source.DefaultMonitor;
        Top = source.Top;
        Left = source.Left;
    }
    QObject* GetOwner() const { return FOwner; }

    int DefaultMonitor;
    int Top;
    int Left;

private:
    QObject* FOwner;
};
