#include "shell/gui/TWindowDialogs.h"

#include "shell/gui/TColorValue.h"

#include <QColorDialog>
#include <QFileDialog>

TWindowDialogs TWindowDialogs::platform()
{
    TWindowDialogs d;
    d.openFile = [](QWidget* owner, const QString& folder) {
        return QFileDialog::getOpenFileName(owner, QString(), folder);
    };
    d.saveFile = [](QWidget* owner, const QString& folder) {
        QFileDialog dialog(owner, QString(), folder,
                           QStringLiteral("Rich text format (*.rtf);;Text files (*.txt);;All file (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("rtf"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    d.chooseFolder = [](QWidget* owner, const QString& folder) {
        return QFileDialog::getExistingDirectory(owner, QStringLiteral("Tilset - Посочете папка!"), folder);
    };
    d.chooseColor = [](QWidget* owner, TColor current) -> std::optional<TColor> {
        const QColor c = QColorDialog::getColor(toQColor(current), owner);
        if (!c.isValid())
            return std::nullopt;
        return toTColor(c);
    };
    return d;
}
