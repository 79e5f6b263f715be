#include "shell/gui/TfmAbout.h"

#include "shell/gui/NamedWidget.h"
#include "support/TFDMisc.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(366, 196);
    auto* icon = named<QLabel>("ProgramIcon");
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* product = named<QLabel>("ProductName", QStringLiteral("Tilset"));
    QFont f(QStringLiteral("Times New Roman"), 20);
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setItalic(true);
    product->setFont(f);
    lb_Version_1 = named<QLabel>("lb_Version_1", QStringLiteral("1.0.0.0"));
    auto* bevel = named<QFrame>("Bevel2");
    bevel->setFrameShape(QFrame::HLine);
    auto* ok = named<QPushButton>("OKButton", QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(product, 0, 1, 1, 2);
    grid->addWidget(named<QLabel>("lb_Version_0", QStringLiteral("Program version:")), 1, 1);
    grid->addWidget(lb_Version_1, 1, 2);
    grid->addWidget(named<QLabel>("lb_ScriptVersion_0", QStringLiteral("Script engine version: ")), 2, 1);
    grid->addWidget(named<QLabel>("lb_ScriptVersion_1", QStringLiteral("1.0.0.0")), 2, 2);
    grid->addWidget(bevel, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Service tool for fiscal devices")), 4, 0, 1, 2);
    grid->addWidget(ok, 4, 2);
}

void TfmAbout::get_FileVersion(QString& build, QString& majorMinorRelease)
{
    QString major, minor, release;
    if (TFDMisc::get_AppVersionInfo(major, minor, release, build).isEmpty()) {
        majorMinorRelease.clear();
        return;
    }
    majorMinorRelease = major + QLatin1Char('.') + minor + QLatin1Char('.') + release;
}

void TfmAbout::showEvent(QShowEvent* event)
{
    QString build, majorMinorRelease;
    get_FileVersion(build, majorMinorRelease);
    lb_Version_1->setText(versionText(build, majorMinorRelease));
    QDialog::showEvent(event);
}
