#include "loaders/TLoaderComponent.h"

#include "core/TFiscalDevice.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool fitsCommand(int value)
{
    return value >= 0 && value <= 0xFFFF;
}

QString forwardSlashes(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

} // namespace

TLoaderComponent::TLoaderComponent(const TLoaderKind& kind, QObject* owner)
    : QObject(owner), fUploadCommand(kind.uploadCommand), fFolders(this), fDelimiters(this), fSettings(this),
      fEventsSettings(this), fKind(kind)
{
}

TLoaderComponent::~TLoaderComponent() = default;

bool TLoaderComponent::set_cmd_Upload(int value)
{
    if (!fitsCommand(value))
        return false;
    fUploadCommand = value;
    return true;
}

bool TLoaderComponent::set_cmd_Download(int value)
{
    if (!fitsCommand(value))
        return false;
    fDownloadCommand = value;
    return true;
}

bool TLoaderComponent::coreIsComplete() const
{
    return fFiscalDevice && fFiscalDevice->Misc() && fFiscalDevice->errContainer();
}

// A folder of its own inside the program's data folder: the shell keeps its own
// "Settings/settings.ini" there, which the loaders' file must not share.
QString TLoaderComponent::dataFolder()
{
    return QDir::cleanPath(KnownFolders::commonAppData() + QStringLiteral("/Tilset/Loaders"));
}

QString TLoaderComponent::resolveFolder(const QString& folder)
{
    const QString f = forwardSlashes(folder.trimmed());
    if (QDir::isAbsolutePath(f))
        return QDir::cleanPath(f);
    return QDir::cleanPath(dataFolder() + QLatin1Char('/') + f);
}

QString TLoaderComponent::fileIn(const QString& folder, const QString& fileName)
{
    const QString name = forwardSlashes(fileName);
    if (name.trimmed().isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    const QString base = resolveFolder(folder);
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + name);
    const QString inside = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return full.startsWith(inside) ? full : QString();
}

QString TLoaderComponent::settingsFile() const
{
    const QString name = fSettings.FileName.trimmed();
    const bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
        !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    return plain ? resolveFolder(fSettings.Folder) + QLatin1Char('/') + name : QString();
}

bool TLoaderComponent::exchange(int command, const QString& request)
{
    iString = request;
    return fFiscalDevice->customCommand(uint16_t(command), iString, oString);
}

void TLoaderComponent::alert(const QString& text) const
{
    if (fFiscalDevice && fFiscalDevice->Misc())
        fFiscalDevice->Misc()->show_MyAlert(text);
}

void TLoaderComponent::alert_LastMessage() const
{
    if (fFiscalDevice && fFiscalDevice->errContainer())
        alert(fFiscalDevice->errContainer()->LastErrorMessage());
}

void TLoaderComponent::set_LastCode(int code) const
{
    if (fFiscalDevice && fFiscalDevice->errContainer())
        fFiscalDevice->errContainer()->set_LastErrorCode(code);
}

void TLoaderComponent::process_Messages() const
{
    if (fEventsSettings.ActiveProcessMessages && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TLoaderComponent::fire_Start(qint64 maxValue)
{
    if (fEventsSettings.ActivePorgress && OnStart)
        OnStart(this, maxValue);
}

void TLoaderComponent::fire_Progress()
{
    if (fEventsSettings.ActivePorgress && OnProgress)
        OnProgress(this, fProgressTotal);
}

void TLoaderComponent::fire_End()
{
    if (fEventsSettings.ActivePorgress && OnEnd)
        OnEnd(this);
}

// The total grows by whole steps of PorgressStep blocks, so that a slow window
// is not repainted for every block; the event fires after every block.
void TLoaderComponent::account_Progress(qint64 bytes)
{
    if (fEventsSettings.PorgressStep <= 1) {
        fProgressTotal += bytes;
        process_Messages();
    } else {
        fProgressPending += bytes;
        if (++fProgressCount >= fEventsSettings.PorgressStep) {
            fProgressTotal += fProgressPending;
            fProgressPending = 0;
            fProgressCount = 0;
            process_Messages();
        }
    }
    fire_Progress();
}

void TLoaderComponent::flush_Progress()
{
    if (fProgressPending == 0)
        return;
    fProgressTotal += fProgressPending;
    fProgressPending = 0;
    fProgressCount = 0;
    fire_Progress();
}
