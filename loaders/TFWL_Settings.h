#pragma once
// Where a loader's settings file lives, and the placement values it also holds.
#include "loaders/TFL_ProgramSettings.h"

#include <QObject>
#include <QString>
#include <memory>

class TFWL_Settings {
public:
    explicit TFWL_Settings(QObject* AOwner = nullptr)
        : FOwner(AOwner), fOther(std::make_unique<TFL_ProgramSettings>(AOwner))
    {
        init();
    }

    void init()
    {
        Folder = QStringLiteral(".\\Settings");
        FileName = QStringLiteral("settings.ini");
    }
    // Folder and FileName only: the placement values stay.
    void Assign(const TFWL_Settings& source)
    {
        Folder = source.Folder;
        FileName = source.FileName;
    }
    QObject* GetOwner() const { return FOwner; }

    TFL_ProgramSettings& Other() { return *fOther; }
    const TFL_ProgramSettings& Other() const { return *fOther; }
    // Copies the values; the object stays the one this settings object owns.
    void set_Other(const TFL_ProgramSettings& value) { fOther->Assign(value); }

    // Relative folders are resolved inside the program's data folder (see
    // TLoaderComponent::settingsFolder), never against the working directory.
    QString Folder;
    QString FileName;

private:
    QObject* FOwner;
    std::unique_ptr<TFL_ProgramSettings> fOther;
};
