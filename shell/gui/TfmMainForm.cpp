// The main window's life cycle and navigation: creation, first show, closing,
// tabs, pages and menu.
#include "shell/gui/TfmMainForm.h"

#include "script/TScriptEngine.h"
#include "script/highlighter/TSynZSLSyn.h"
#include "shell/TAppSettings.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TConnectionPage.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TPageStack.h"
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TScriptPage.h"
#include "shell/gui/TSettingsPage.h"
#include "shell/gui/TStatusPage.h"
#include "shell/gui/TfmAbout.h"
#include "support/KnownFolders.h"
#include "support/LoggedFailures.h"
#include "support/MessageBoxes.h"
#include "support/TFDMisc.h"
#include "support/TProgramFormats.h"
#include "support/gui/TComPortsCombo.h"
#include "support/gui/TKRegForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct TPageRow {
    const char* caption;
    int tag;
};

// clang-format off
const TPageRow kPages[] = {
    {"Настройки",              tag_AppSettings},
    {"Връзка с устройството",  tag_Connection},
    {"Конфигурация",           tag_DeviceConfig},
    {"Изпълняване на скрипт",  tag_ScriptTool},
    {"Статус на устройството", tag_StatusBytes},
};
// clang-format on

const char* const kTagProperty = "Tag";

} // namespace

TfmMainForm::TfmMainForm(Tdm& dm_, Tsdm& sdm_, QWidget* parent)
    : QMainWindow(parent), dm(dm_), sdm(sdm_), misc(std::make_unique<TFDMisc>()),
      comPorts(std::make_unique<TComPortsCombo>(*misc)), kreg_(std::make_unique<TKRegForm>())
{
    setObjectName(QStringLiteral("fmMainForm"));
    // The program ends when this window has closed and its tools' work has unwound
    // (end_Program), not when Qt sees no window left: a box shown meanwhile would keep
    // it, and the end would come while that work still runs.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    misc->set_myMessagesCaption(QStringLiteral("Fiscal devices - support center"));
    kreg_->set_RootKey(TRegTarget::trg_Current_User);
    kreg_->set_AppName(QStringLiteral("Tilset"));
    kreg_->set_Active(false);
    workArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return TWorkArea::of(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    };
    build_Pages();
    build_Menu();
    connect_Connection();
    connect_Settings();
    connect_Log();
    connect_Script();
    resize(1000, 700);
    FormCreate();
}

TfmMainForm::~TfmMainForm()
{
    dm.set_LogPanes(nullptr, nullptr);
    dm.set_StatusView(nullptr);
    sdm.set_MainWindowExists(false);
}

void TfmMainForm::build_Pages()
{
    chrt_Global = new QTabBar;
    chrt_Global->setObjectName(QStringLiteral("chrt_Global"));
    jvpl_Global = new TPageStack;
    jvpl_Global->setObjectName(QStringLiteral("jvpl_Global"));
    settingsPage = new TSettingsPage;
    settingsPage->setObjectName(QStringLiteral("jvpg_202_AppSettings"));
    connectionPage = new TConnectionPage;
    connectionPage->setObjectName(QStringLiteral("jvpg_300_Connection"));
    jvpg_301_DeviceConfig = new QWidget;
    jvpg_301_DeviceConfig->setObjectName(QStringLiteral("jvpg_301_DeviceConfig"));
    auto* toolLayout = new QVBoxLayout(jvpg_301_DeviceConfig); // keeps the embedded tool the page's size
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(0);
    scriptPage = new TScriptPage;
    scriptPage->setObjectName(QStringLiteral("jvpg_307_ScriptTool"));
    statusPage = new TStatusPage;
    statusPage->setObjectName(QStringLiteral("jvpg_308_StatusBytes"));
    QWidget* pages[] = {settingsPage, connectionPage, jvpg_301_DeviceConfig, scriptPage, statusPage};
    for (size_t i = 0; i < std::size(kPages); ++i) {
        pages[i]->setProperty(kTagProperty, kPages[i].tag);
        jvpl_Global->addWidget(pages[i]);
        const int tab = chrt_Global->addTab(QString::fromUtf8(kPages[i].caption));
        chrt_Global->setTabData(tab, kPages[i].tag);
    }
    connect(chrt_Global, &QTabBar::currentChanged, this, [this](int index) {
        // The tab change selects the page of the same tag.
        if (index < 0 || dm.fromSettings || !chrt_Global->isTabVisible(index))
            return;
        const int tag = chrt_Global->tabData(index).toInt();
        for (int i = 0; i < jvpl_Global->count(); ++i)
            if (jvpl_Global->widget(i)->property(kTagProperty).toInt() == tag) {
                jvpl_Global->setCurrentIndex(i);
                break;
            }
    });

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(chrt_Global);
    layout->addWidget(jvpl_Global, 1);
    setCentralWidget(central);
    qApp->installEventFilter(this);
}

void TfmMainForm::build_Menu()
{
    QMenu* navigation = menuBar()->addMenu(QStringLiteral("Навигация"));
    navigation->setObjectName(QStringLiteral("mn_Navigation"));
    auto item = [&](const char* name, const char* caption, int tag) {
        QAction* a = navigation->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, tag] { show_PageByTag(tag); });
        return a;
    };
    pomn_AppSettings = item("pomn_AppSettings", "Настройки", tag_AppSettings);
    navigation->addSeparator();
    pomn_Connection = item("pomn_Connection", "Връзка с устройството", tag_Connection);
    navigation->addSeparator();
    pomn_DeviceConfig = item("pomn_DeviceConfig", "Конфигурация", tag_DeviceConfig);
    pomn_DeviceScrypt = item("pomn_DeviceScrypt", "Изпълняване на скрипт", tag_ScriptTool);
    pomn_DeviceStatus = item("pomn_DeviceStatus", "Статус", tag_StatusBytes);
    navigation->addSeparator();
    pomn_Exit = navigation->addAction(QStringLiteral("Изход"));
    pomn_Exit->setObjectName(QStringLiteral("pomn_Exit"));
    connect(pomn_Exit, &QAction::triggered, this, &QWidget::close);
    for (QAction* a : {pomn_DeviceConfig, pomn_DeviceScrypt, pomn_DeviceStatus})
        a->setEnabled(false);

    QMenu* about = menuBar()->addMenu(QStringLiteral("Относно..."));
    Fjkfikf1 = about->addAction(QStringLiteral("Относно ..."));
    Fjkfikf1->setObjectName(QStringLiteral("Fjkfikf1"));
    connect(Fjkfikf1, &QAction::triggered, this, [this] {
        TfmAbout fmAbout(this);
        fmAbout.exec();
    });
}

// ---- Creation, first show, closing ------------------------------------------------

QString TfmMainForm::get_MainCaption() const
{
    QString major, minor, release, build;
    return QStringLiteral("Tilset (ver.") + TFDMisc::get_AppVersionInfo(major, minor, release, build) +
        QLatin1Char(')');
}

void TfmMainForm::set_LocalSeparators()
{
    TProgramFormats::put_InForce(TProgramFormats::startUp());
}

void TfmMainForm::FormCreate()
{
    dm.fromSettings = true;
    try {
        // The program's formats are in force from start-up on (TProgramFormats).
        settingsPage->show_Page(QStringLiteral("jvpg_UserInfo"));
        jvpl_Global->setCurrentWidget(connectionPage);
        setWindowTitle(get_MainCaption());
        comPorts->set_comPortsCombo(connectionPage->cbx_ComPorts);
        comPorts->fill_ComPortsCombo();
        dm.misc_().SetOwner_HWND(this);
        sdm.misc_().SetOwner_HWND(this);
        misc->SetOwner_HWND(this);
        if (connectionPage->cbx_Baudrate->currentIndex() < 0)
            connectionPage->cbx_Baudrate->setCurrentText(QStringLiteral("115200"));
        if (connectionPage->cbx_CommunicationType->currentIndex() < 0)
            connectionPage->cbx_CommunicationType->setCurrentIndex(0);
        set_ZSLPart();
        settingsPage->jtrv_Settings->expandAll();
        settingsPage->show_Page(QStringLiteral("jvpg_UserInfo"));
        sdm.set_MainWindowExists(true);
        QString pcInfo;
        sdm.fill_DBUserInfo_ToVCL(pcInfo);
        settingsPage->mem_PCInfo->setPlainText(pcInfo);
        fSettingsTree_MouseOver = false;
        FRemooteServiceTimer = false;
        hide_DeviceTabs();
        {
            const QSignalBlocker block(connectionPage->cbx_CommunicationType);
            connectionPage->cbx_CommunicationType->clear();
            connectionPage->cbx_CommunicationType->addItems({QStringLiteral("RS232"), QStringLiteral("TCP/IP")});
            connectionPage->cbx_CommunicationType->setCurrentIndex(0);
        }
        connectionPage->lb_RemooteSerialNumber->setVisible(false);
        connectionPage->ed_RemooteSerialNumber->setVisible(false);
        dm.set_LogPanes(scriptPage->reHumanLog, scriptPage->reHEXLog);
        dm.set_StatusView(this);
        sync_LogOptions();
    } catch (...) {
        dm.fromSettings = false;
        throw;
    }
    dm.fromSettings = false;
}

void TfmMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TfmMainForm::FormShow()
{
    get_FormPosition();
    set_Settings_ToVCL();
    show_TabByTag(tag_Connection, true);
}

std::optional<TFormPosition> TfmMainForm::formPositionToShow()
{
    kreg_->set_Section(QStringLiteral("MainForm"));
    TFormPosition stored;
    if (!kreg_->get_FormPosition(objectName(), stored.top, stored.left, stored.width, stored.height))
        return std::nullopt;
    return TFormPosition::clamped(stored, workArea());
}

void TfmMainForm::get_FormPosition()
{
    if (const auto p = formPositionToShow())
        setGeometry(p->left, p->top, p->width, p->height);
}

void TfmMainForm::set_MyFolders()
{
    TMyFolders& f = dm.settings().myFolders;
    try {
        const QString documents = KnownFolders::personal() + QLatin1Char('/');
        if (!QDir(f.default_.Log).exists())
            f.default_.Log = documents + QStringLiteral("Tilset/Log/");
        if (!QDir(f.default_.Script).exists())
            f.default_.Script = documents + QStringLiteral("Tilset/Scripts/");
        for (const QString& folder : {f.program_Folder, f.settings.Application, f.settings.Sniffer,
                                      f.deviceDescriptions_Folder, f.default_.Log, f.default_.Script})
            if (!folder.isEmpty() && !QDir().mkpath(folder))
                addLog(QStringLiteral("Can't create the folder: ") + folder);
    } catch (const std::exception& e) {
        addLog(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::closeEvent(QCloseEvent* event)
{
    // Also during a connect: it ends at its next exchange (do_Connect ends the program then).
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    interrupt_ScriptRun();
    // Not from here: the close may come from the window's turn inside a tool's work.
    QMetaObject::invokeMethod(this, &TfmMainForm::end_Program, Qt::QueuedConnection);
}

void TfmMainForm::end_Program()
{
    if (!fClosed || fToolsGoing > 0 || fScriptRuns || fBusy)
        return;
    dm.close_DeviceConnection(); // the socket closed, the serial port released
    QCoreApplication::quit();
}

bool TfmMainForm::FormCloseQuery()
{
    if (!question_DefaultNo(QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?")))
        return false;
    fClosed = true; // the tools closed below end with the program
    // The window closes whatever fails from here on; what failed goes to the error log.
    try {
        if (set_VCLToSettings() && dm.appSettings().save_Settings() != 0)
            alert(QStringLiteral("Промените в настройките не са записани във файла ") + dm.appSettings().saveError());
    } catch (...) {
        log_CaughtException(QStringLiteral("TfmMainForm.FormCloseQuery (settings)"), &dm.err_());
    }
    try {
        kreg_->set_Section(QStringLiteral("MainForm"));
        kreg_->SaveOwner(this);
        close_DeviceConfigTools();
    } catch (...) {
        log_CaughtException(QStringLiteral("TfmMainForm.FormCloseQuery (position and tools)"), &dm.err_());
    }
    return true;
}

// ---- Navigation -------------------------------------------------------------------

void TfmMainForm::show_TabByTag(int tag, bool activate)
{
    for (int i = 0; i < chrt_Global->count(); ++i)
        if (chrt_Global->tabData(i).toInt() == tag) {
            chrt_Global->setTabVisible(i, true);
            if (activate) {
                if (chrt_Global->currentIndex() == i)
                    Q_EMIT chrt_Global->currentChanged(i);
                else
                    chrt_Global->setCurrentIndex(i);
            }
            return;
        }
}

void TfmMainForm::show_PageByTag(int tag)
{
    for (int i = 0; i < jvpl_Global->count(); ++i)
        if (jvpl_Global->widget(i)->property(kTagProperty).toInt() == tag) {
            jvpl_Global->setCurrentIndex(i);
            break;
        }
    show_TabByTag(tag, true);
}

void TfmMainForm::show_AllTabs()
{
    for (int i = 0; i < chrt_Global->count(); ++i)
        chrt_Global->setTabVisible(i, true);
}

void TfmMainForm::hide_DeviceTabs()
{
    for (int i = 0; i < chrt_Global->count(); ++i) {
        const int tag = chrt_Global->tabData(i).toInt();
        if (tag == tag_DeviceConfig || tag == tag_ScriptTool || tag == tag_StatusBytes)
            chrt_Global->setTabVisible(i, false);
    }
}

bool TfmMainForm::tabVisible(int tag) const
{
    for (int i = 0; i < chrt_Global->count(); ++i)
        if (chrt_Global->tabData(i).toInt() == tag)
            return chrt_Global->isTabVisible(i);
    return false;
}

int TfmMainForm::currentPageTag() const
{
    return jvpl_Global->currentWidget() ? jvpl_Global->currentWidget()->property(kTagProperty).toInt() : 0;
}

// ---- Keys and the mouse wheel -----------------------------------------------------

bool TfmMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == settingsPage->jtrv_Settings->viewport() && (type == QEvent::Enter || type == QEvent::Leave))
        fSettingsTree_MouseOver = type == QEvent::Enter;
    if (type == QEvent::LocaleChange && watched == this)
        set_LocalSeparators(); // a change of the regional settings never takes effect
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::Wheel)
        return QMainWindow::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::KeyRelease)
        fF5Passing = nullptr;
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5 &&
        currentPageTag() == tag_DeviceConfig && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        event != fF5Passing) {
        refresh_DeviceTools(); // the key still passes on
        // A key the focused widget leaves passes on to its parents up to the window, each
        // of them through here: the rest of this press's way refreshes nothing more. The
        // mark is set after the refresh (whatever it let the window do meanwhile) and goes
        // with the release, or with the window's next turn when the release went elsewhere
        // (to a box the read showed).
        fF5Passing = event;
        QTimer::singleShot(0, this, [this] { fF5Passing = nullptr; });
    }
    const bool logSettingsShown =
        currentPageTag() == tag_AppSettings && settingsPage->currentPageName() == QLatin1String("jvpg_LogEngine");
    QScrollBar* logBar = logPage().scrlbx_Log->verticalScrollBar();
    if (type == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -80 : 80;
        if (currentPageTag() == tag_StatusBytes) {
            QScrollBar* bar = statusPage->scrlbx_Statuses->verticalScrollBar();
            bar->setValue(bar->value() + steps);
            return true;
        }
        if (logSettingsShown && !fSettingsTree_MouseOver) {
            logBar->setValue(logBar->value() + steps);
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (!logSettingsShown || sdm.fModalFormRaised)
        return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_PageUp)
        step = type == QEvent::KeyPress ? -80 : -8000;
    else if (key == Qt::Key_PageDown)
        step = type == QEvent::KeyPress ? 80 : 8000;
    else if (key == Qt::Key_Up)
        step = -80;
    else if (key == Qt::Key_Down)
        step = 80;
    if (step == 0)
        return QMainWindow::eventFilter(watched, event);
    logBar->setValue(logBar->value() + step);
    return true;
}

// ---- Status view ------------------------------------------------------------------

bool TfmMainForm::set_StatusBit(int byteIndex, int bitIndex, bool checked)
{
    return statusPage->set_StatusBit(byteIndex, bitIndex, checked);
}

void TfmMainForm::show_Progress(const QString& message, int maximum, int position)
{
    scriptPage->lbMess->setText(message);
    if (maximum >= 0)
        scriptPage->prb_->setMaximum(maximum);
    scriptPage->prb_->setValue(position);
}

// ---- Messages ---------------------------------------------------------------------

bool TfmMainForm::question_DefaultNo(const QString& text) const
{
    return misc->show_MyQuestion_Def_No(text);
}

void TfmMainForm::plainMessage(const QString& text)
{
    TMessageBoxRequest box;
    box.text = text;
    box.platformInformation = true;
    box.owner = this;
    MessageBoxes::show(box);
}

void TfmMainForm::alert(const QString& text) const
{
    misc->show_MyAlert(text);
}

void TfmMainForm::information(const QString& text) const
{
    misc->show_MyInfo(text);
}

TLogSettingsPage& TfmMainForm::logPage() const
{
    return *settingsPage->logPage;
}
