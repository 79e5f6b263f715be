#include "support/gui/TQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TQtTranslation::TQtTranslation()
{
    // qt_bg is the catalogue that pulls in qtbase_bg and the other modules' files
    fInstalled = fTranslator.load(QStringLiteral("qt_bg"), folder()) && QCoreApplication::installTranslator(&fTranslator);
}

TQtTranslation::~TQtTranslation()
{
    if (fInstalled)
        QCoreApplication::removeTranslator(&fTranslator);
}

QString TQtTranslation::folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
