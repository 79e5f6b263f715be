#pragma once
// The About box: the program's name and the version of the program.
#include <QDialog>

class QLabel;

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* parent = nullptr);

    // "major.minor.release" and "build" of the program's version; both empty when
    // the program carries none.
    static void get_FileVersion(QString& build, QString& majorMinorRelease);
    // The version text: the two joined by "." ("." without a version).
    static QString versionText(const QString& build, const QString& majorMinorRelease)
    {
        return majorMinorRelease + QLatin1Char('.') + build;
    }

    QLabel* lb_Version_1;

protected:
    void showEvent(QShowEvent* event) override;
};
