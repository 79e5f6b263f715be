// Pictures of the window for a person to look at without a display: one PNG per
// page and window size (the design size 1000 x 700 and 800 x 600) in
// <build>/tests/shell/gui/screenshots/.
#include "tests/shell/gui/WindowRig.h"

#include "shell/gui/TSettingsPage.h"
#include "shell/gui/TfmAbout.h"
#include "support/gui/TMessageBoxAlerts.h"
#include "support/gui/TQtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>

using namespace wintest;

TEST_F(WindowTest, SavesAScreenshotOfEveryPage)
{
    open();
    chooseSimulator();
    pressConnect(); // every tab is shown once a device is connected
    ASSERT_TRUE(window->tabVisible(tag_StatusBytes));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<int, const char*> pages[] = {{tag_AppSettings, "202_settings"},
                                                 {tag_Connection, "300_connection"},
                                                 {tag_DeviceConfig, "301_device_configuration"},
                                                 {tag_ScriptTool, "307_script"},
                                                 {tag_StatusBytes, "308_status_bytes"}};
    for (const QSize size : {QSize(800, 600), QSize(1000, 700)}) {
        window->resize(size);
        const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
        for (const auto& [tag, name] : pages) {
            window->show_PageByTag(tag);
            QCoreApplication::processEvents();
            const QString file = folder + QLatin1String(name) + suffix;
            const QPixmap shot = window->grab();
            ASSERT_FALSE(shot.isNull()) << name;
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
            EXPECT_EQ(QImage(file).size(), shot.size()) << name;
        }
    }
    window->show_PageByTag(tag_AppSettings);
    window->settingsPage->show_Page(QStringLiteral("jvpg_LogEngine"));
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("202_settings_log_engine_1000x700.png")));
    TfmAbout about(window.get());
    about.show();
    EXPECT_TRUE(about.grab().save(folder + QStringLiteral("about_box.png")));

    // a question as the program asks it, with Qt's Bulgarian buttons
    const TQtTranslation bulgarian;
    TMessageBoxRequest question;
    question.text = QStringLiteral("Желаете ли да прекратите връзката с устройството?");
    question.caption = QStringLiteral("Tilset");
    question.buttons = TBoxButtons::YesNo;
    question.icon = TBoxIcon::Question;
    question.owner = window.get();
    const std::unique_ptr<QMessageBox> box(TMessageBoxAlerts::build(question));
    box->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->grab().save(folder + QStringLiteral("message_box.png")));
}
