#pragma once
// The default folders of a loader: where files to upload are looked for and where
// read-back memory is saved.
#include <QObject>
#include <QString>

class TFWL_Folders {
public:
    explicit TFWL_Folders(QObject* AOwner = nullptr) : FOwner(AOwner) { init(); }

    void init()
    {
        LoadFrom.clear();
        SaveTo.clear();
    }
    void Assign(const TFWL_Folders& source)
    {
        LoadFrom = source.LoadFrom;
        SaveTo = source.SaveTo;
    }
    QObject* GetOwner() const { return FOwner; }

    QString LoadFrom;
    QString SaveTo;

private:
    QObject* FOwner;
};
