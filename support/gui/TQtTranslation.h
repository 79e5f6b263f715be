#pragma once
// Qt's own Bulgarian translation (Debian's qt6-translations-l10n) for as long as
// the object lives, so the standard buttons and dialogs read "Да", "Не", ...
// in the program's Bulgarian windows. Without the translation files the program
// keeps Qt's English texts.
#include <QTranslator>

class TQtTranslation {
public:
    TQtTranslation();
    ~TQtTranslation();
    TQtTranslation(const TQtTranslation&) = delete;
    TQtTranslation& operator=(const TQtTranslation&) = delete;

    bool isInstalled() const { return fInstalled; }
    // Where Qt keeps its translations (QLibraryInfo's translations path).
    static QString folder();

private:
    QTranslator fTranslator;
    bool fInstalled = false;
};
