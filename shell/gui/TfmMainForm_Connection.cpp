// The connection page: transport choice, port list, connect and disconnect,
// identification, the status-bit page and the tool of page 301.
#include "shell/gui/TfmMainForm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/TAppSettings.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TConnectionPage.h"
#include "shell/gui/TSettingsPage.h"
#include "shell/gui/TStatusPage.h"
#include "support/ComPorts.h"
#include "support/LoggedFailures.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/gui/TComPortsCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>

namespace {

// While a connection runs: the busy cursor, and no control of the window takes
// input, so that nothing starts a second exchange in the window's turns during it.
class TBusyScope {
public:
    TBusyScope(QMainWindow& window, bool& busy) : window_(window), busy_(busy)
    {
        busy_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        window_.centralWidget()->setEnabled(false);
        window_.menuBar()->setEnabled(false);
    }
    ~TBusyScope()
    {
        window_.menuBar()->setEnabled(true);
        window_.centralWidget()->setEnabled(true);
        QApplication::restoreOverrideCursor();
        busy_ = false;
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    QMainWindow& window_;
    bool& busy_;
};

const QString kNoValue = QStringLiteral(".....");

QString connectionProblemText()
{
    const char* lines[] = {
        "Има проблем:",
        " 1. Уверете се, че връзката към устройството е правилно настроена.",
        " --- За връзка по RS-232/USB - проверете скорост на комуникация и СОМ порт",
        " --- За връзка по TCP/IP - проверете IPAddress и номер на порт",
        " 2. Уверете се, че устройството е настроено за връзка с компютър.",
        " 3. Уверете се, че програмата поддържа този модел - попитайте Вашия сервиз.",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// Why the connection failed, in the system's words, one line under the list.
QString failureReason(const QString& reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral("Причина: ") + reason.simplified();
}

} // namespace

TDeviceTool deviceToolFor(int modelCode, bool rowIsCashRegister)
{
    const TDeviceTool tool = modelTraits(modelCode).tool;
    if (tool != TDeviceTool::none)
        return tool;
    return rowIsCashRegister ? TDeviceTool::Tallion_KA21 : TDeviceTool::none;
}

void TfmMainForm::connect_Connection()
{
    TConnectionPage* p = connectionPage;
    connect(p->btn_ConnectToDevice, &QPushButton::clicked, this, [this] {
        // A disconnect ends a tool's operation under way; a connect waits until it has ended.
        if (dm.settings().Connected.toDevice || dm.deviceUse().freeFor(TDeviceUser::window))
            btn_ConnectToDeviceClick();
    });
    connect(p->btn_RefreshComPorts, &QPushButton::clicked, this, &TfmMainForm::btn_RefreshComPortsClick);
    for (QComboBox* c : {p->cbx_CommunicationType, p->cbx_ComPorts, p->cbx_Baudrate})
        connect(c, &QComboBox::currentIndexChanged, this, &TfmMainForm::transport_Changed);
    for (QLineEdit* e : {p->ed_IPADR, p->ed_IPPORT, p->ed_RemooteSerialNumber})
        connect(e, &QLineEdit::textEdited, this, &TfmMainForm::transport_Changed);
}

void TfmMainForm::transport_Changed()
{
    if (!connectionPage->cbx_CommunicationType->isEnabled() || dm.fromSettings)
        return;
    change_VCLView_TransportProtocol();
    vclToSettings_TransportProtocol();
}

void TfmMainForm::change_VCLView_TransportProtocol()
{
    TConnectionPage* p = connectionPage;
    const bool serial = p->cbx_CommunicationType->currentIndex() == 0;
    const bool tcp = p->cbx_CommunicationType->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{p->lb_ComPorts, p->cbx_ComPorts, p->lb_Baudrate, p->cbx_Baudrate})
        w->setEnabled(serial || !tcp);
    for (QWidget* w : std::initializer_list<QWidget*>{p->lb_IPADR, p->ed_IPADR, p->lb_IPPORT, p->ed_IPPORT})
        w->setEnabled(tcp);
}

void TfmMainForm::vclToSettings_TransportProtocol()
{
    TConnectionPage* p = connectionPage;
    TTilset_GlobalSettings& s = dm.settings();
    switch (p->cbx_CommunicationType->currentIndex()) {
    case 0:
        if (p->cbx_ComPorts->currentIndex() >= 0 && p->cbx_Baudrate->currentIndex() >= 0) {
            s.TransportProtocol = ct_RS232;
            s.RS232.ComPort = p->cbx_ComPorts->currentText().mid(4).toInt();
            s.RS232.BaudRate = p->cbx_Baudrate->currentText().toInt();
        }
        break;
    case 1: {
        s.TransportProtocol = ct_TCPIP;
        bool ok = false;
        const int port = p->ed_IPPORT->text().toInt(&ok);
        if (!ok) {
            // an edit emptied to type a new port stays empty while the user types
            if (!p->ed_IPPORT->text().isEmpty())
                p->ed_IPPORT->setText(QStringLiteral("9100"));
            s.TCP.port = 9100;
        } else {
            s.TCP.port = port;
        }
        s.TCP.Address = p->ed_IPADR->text();
        break;
    }
    default:
        break;
    }
}

void TfmMainForm::settingsToVCL_Transport()
{
    TConnectionPage* p = connectionPage;
    const TTilset_GlobalSettings& s = dm.settings();
    try {
        p->cbx_CommunicationType->setCurrentIndex(0);
        p->cbx_ComPorts->setCurrentIndex(p->cbx_ComPorts->count() > 0 ? 0 : -1);
        p->ed_IPADR->clear();
        p->ed_IPPORT->setText(QStringLiteral("4999"));
        p->cbx_CommunicationType->setCurrentIndex(s.TransportProtocol == ct_TCPIP ? 1 : 0);
        const int port = p->cbx_ComPorts->findText(ComPorts::portItem(s.RS232.ComPort));
        p->cbx_ComPorts->setCurrentIndex(port >= 0 ? port : (p->cbx_ComPorts->count() > 0 ? 0 : -1));
        const int speed = p->cbx_Baudrate->findText(QString::number(s.RS232.BaudRate));
        p->cbx_Baudrate->setCurrentIndex(speed >= 0 ? speed : 0);
        p->ed_IPADR->setText(s.TCP.Address);
        p->ed_IPPORT->setText(QString::number(s.TCP.port));
    } catch (...) {
        addLog(QStringLiteral("settingsToVCL_Transport: ") + currentExceptionText());
    }
    change_VCLView_TransportProtocol();
}

void TfmMainForm::enable_TransportControls(bool enabled)
{
    TConnectionPage* p = connectionPage;
    for (QWidget* w : std::initializer_list<QWidget*>{
             p->lb_CommunicationType, p->cbx_CommunicationType, p->lb_ComPorts, p->cbx_ComPorts, p->btn_RefreshComPorts,
             p->lb_Baudrate, p->cbx_Baudrate, p->lb_IPADR, p->ed_IPADR, p->lb_IPPORT, p->ed_IPPORT})
        w->setEnabled(enabled);
    if (enabled)
        change_VCLView_TransportProtocol();
}

void TfmMainForm::btn_RefreshComPortsClick()
{
    TConnectionPage* p = connectionPage;
    p->btn_RefreshComPorts->setEnabled(false);
    p->cbx_ComPorts->setEnabled(false);
    const QString selected = p->cbx_ComPorts->currentText();
    comPorts->set_comPortsCombo(p->cbx_ComPorts);
    if (comPorts->fill_ComPortsCombo()) {
        const int again = p->cbx_ComPorts->findText(selected);
        if (again >= 0)
            p->cbx_ComPorts->setCurrentIndex(again);
    } else {
        alert(QStringLiteral("Програмата не успява да получи списъка на СОМ портовете от Windows. Моля проверете "
                             "дали имате правилно инсталирани драйвери!"));
    }
    p->cbx_ComPorts->setEnabled(true);
    p->btn_RefreshComPorts->setEnabled(true);
}

void TfmMainForm::btn_ConnectToDeviceClick()
{
    if (fBusy || fClosed || fDisconnecting)
        return;
    connectionPage->btn_ConnectToDevice->setEnabled(false);
    if (dm.settings().Connected.toDevice && disconnect_AfterToolWork())
        return;
    try {
        clear_DeviceInfo();
        if (dm.settings().Connected.toDevice) {
            interrupt_ScriptRun(); // the script under way ends with the link, as at a close
            do_Disconnect();
        } else {
            do_Connect();
        }
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
    if (fClosed)
        return; // the window closed while it connected: the program ends, nothing more is shown
    if (dm.settings().Connected.toDevice)
        set_ConnectedView();
    else
        set_DisconnectedView();
    connectionPage->btn_ConnectToDevice->setEnabled(true);
}

bool TfmMainForm::disconnect_AfterToolWork()
{
    TDeviceToolForm* working = nullptr;
    for (TDeviceTool kind : {TDeviceTool::Tallion_KA21, TDeviceTool::KB32, TDeviceTool::Quillon})
        if (TDeviceToolForm* tool = deviceTool(kind); tool && tool->working())
            working = tool;
    if (!working)
        return false;
    fDisconnecting = true;
    working->whenIdle([this] { end_Disconnect(); });
    close_DeviceConfigTools();
    return true;
}

void TfmMainForm::end_Disconnect()
{
    fDisconnecting = false;
    if (fClosed)
        return; // the window closed meanwhile: the program ends and closes the link (end_Program)
    clear_DeviceInfo();
    do_Disconnect();
    set_DisconnectedView();
    connectionPage->btn_ConnectToDevice->setEnabled(true);
}

void TfmMainForm::clear_DeviceInfo()
{
    for (QLabel* l : connectionPage->valueLabels())
        l->setText(kNoValue);
    connectionPage->lb_DeviceConnected_2->setText(QStringLiteral("Няма връзка"));
}

void TfmMainForm::do_Connect()
{
    try {
        change_VCLView_TransportProtocol();
        vclToSettings_TransportProtocol();
        enable_TransportControls(false);
        dm.Set_StatusBytes_InServiceMode();
        const int result = with_ConnectTurns([this] { return dm.connect_And_Recognize(); });
        if (fClosed)
            return;
        if (result != 0) {
            information(connectionProblemText() + failureReason(dm.connect_FailureReason()));
            return;
        }
        if (connectionPage->chbx_StopStatusErrors->isChecked())
            dm.Set_StatusBytes_InServiceMode();
        else
            dm.Set_StatusBytes_InClientMode();
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

int TfmMainForm::with_ConnectTurns(const std::function<int()>& exchanges)
{
    int result = 0;
    {
        TBusyScope busy(*this, fBusy);
        // Held by the tool already when its operation reconnects through the window.
        const TDeviceUse::THold use(&dm.deviceUse(), TDeviceUser::window);
        // The window paints and takes clicks between the exchanges and while one waits
        // for its answer; a close confirmed meanwhile ends them at once.
        dm.set_ConnectTurn([this] {
            QApplication::processEvents();
            return !fClosed;
        });
        const auto noTurns = qScopeGuard([this] { dm.set_ConnectTurn({}); });
        result = exchanges();
    }
    if (fClosed)
        QMetaObject::invokeMethod(this, &TfmMainForm::end_Program, Qt::QueuedConnection);
    return result;
}

void TfmMainForm::do_Disconnect()
{
    try {
        dm.close_Connection();
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
    change_VCLView_TransportProtocol();
    vclToSettings_TransportProtocol();
    enable_TransportControls(true);
}

void TfmMainForm::set_DisconnectedView()
{
    try {
        close_DeviceConfigTools();
        connectionPage->btn_ConnectToDevice->setText(QStringLiteral("Връзка с устройството"));
        pomn_Connection->setText(QStringLiteral("Връзка с устройството"));
        for (QAction* a : {pomn_DeviceConfig, pomn_DeviceScrypt, pomn_DeviceStatus})
            a->setEnabled(false);
        hide_DeviceTabs();
        do_Disconnect();
        setWindowTitle(get_MainCaption());
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::set_ConnectedView()
{
    try {
        const bool identified = show_DeviceIdentification();
        if (fClosed)
            return; // the window closed during the read: the program ends, nothing more is shown
        if (!identified) {
            set_DisconnectedView();
            show_TabByTag(tag_StatusBytes, false);
            fill_StatusBytesPage();
            show_TabByTag(tag_StatusBytes, true);
            return;
        }
        connectionPage->btn_ConnectToDevice->setText(QStringLiteral("Прекрати връзката"));
        pomn_Connection->setText(QStringLiteral("Връзка с устройството"));
        for (QAction* a : {pomn_DeviceConfig, pomn_DeviceScrypt, pomn_DeviceStatus})
            a->setEnabled(true);
        show_AllTabs();
        fill_StatusBytesPage();
        embed_DeviceConfigTool();
        const int startTags[] = {tag_Connection, tag_DeviceConfig, tag_ScriptTool, tag_StatusBytes};
        const int start = settingsPage->cbx_StartPageAfterFDConnect->currentIndex();
        if (start >= 0 && start < 4) {
            // On page 301 the tool's page is read once, by the refresh below.
            TDeviceToolForm* tool = deviceTool(fEmbeddedTool);
            if (tool && startTags[start] == tag_DeviceConfig)
                tool->set_FirstShowReads(false);
            show_TabByTag(startTags[start], true);
            if (tool)
                tool->set_FirstShowReads(true);
        }
        TFiscalDevice& core = dm.fCore();
        core.delimitersList.clear();
        const QString delimiter =
            core.dd().LowLevel().ProtocolType() == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",");
        if (!core.delimitersList.contains(delimiter))
            core.delimitersList << delimiter;
        const TScryptLog& log = dm.settings().ScryptLog;
        if (log.LoadLastScript && QFileInfo(log.LastScript).isFile())
            load_ScriptFile(log.LastScript, false);
        if (currentPageTag() == tag_DeviceConfig)
            refresh_DeviceTools();
        update_ScriptButtons();
        const TStatusBytes& status = core.dd().LowLevel().statusBytes();
        if (status.Byte_2().Bit_3().CurrentState()) {
            information(QStringLiteral("Отворен е фискален бон."));
            sdm.myFTransactionStatus.vBON_TARGET = 2;
        }
        if (status.Byte_2().Bit_5().CurrentState()) {
            information(QStringLiteral("Отворен е нефискален бон."));
            sdm.myFTransactionStatus.vBON_TARGET = 1;
        }
        setWindowTitle(get_MainCaption() + QStringLiteral(" - ") + core.dd().i90().shNNNNNN());
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

bool TfmMainForm::show_DeviceIdentification()
{
    try {
        if (with_ConnectTurns([this] { return dm.read_Identification(); }) != 0) {
            if (fClosed)
                return false;
            clear_DeviceInfo();
            alert(dm.err_().LastErrorMessage());
            return false;
        }
        const TDeviceDependent& dd = dm.fCore().dd();
        const TI90& i90 = dd.i90();
        TConnectionPage* p = connectionPage;
        p->lb_ModelName_2->setText(i90.DeviceName());
        p->lb_SerialNumber_2->setText(i90.SerialNumber());
        p->lb_FM_Number_02->setText(i90.FiscalMemoryNumber());
        p->lb_Firmware_Revision_02->setText(i90.FirmwareRevision());
        p->lb_Firmware_Date_02->setText(i90.FirmwareDate() + QLatin1Char(' ') + i90.FirmwareTime());
        p->lb_Firmware_CheckSum_02->setText(dm.fValuesOf90.checkSum);
        p->lb_PackagedMessageType_02->setText(dd.LowLevel().ProtocolType() == protocol_Type1 ? QStringLiteral("01")
                                                                                             : QStringLiteral("02"));
        p->lb_StatusBytesCount_02->setText(QString::number(dd.LowLevel().statusBytes().ByteCountInUse()));
        p->lb_DeviceConnected_2->setText(QStringLiteral("Установена връзка"));
        p->lb_Device_Type_02->setText(dd.DeviceType() == FiscalPrinter ? QStringLiteral("Фискален принтер")
                                                                       : QStringLiteral("Касов апарат"));
        p->lb_LANConnected_2->setText(dm.check_For_LANConnection() ? QStringLiteral("Достъпна")
                                                                   : QStringLiteral("Не се открива"));
        return true;
    } catch (...) {
        addLog(QStringLiteral("show_DeviceIdentification: ") + currentExceptionText());
        return false;
    }
}

void TfmMainForm::fill_StatusBytesPage()
{
    statusPage->fill_StatusBytesPage(dm.fCore().dd().LowLevel());
}

void TfmMainForm::embed_DeviceConfigTool()
{
    const TTilset_GlobalSettings& s = dm.settings();
    const TSupportedDevicesRec* row = dm.suported_Devices().row(s.GlobalIndex);
    const bool cashRegister = row && row->Device.lType == dt_KASA;
    fEmbeddedTool = deviceToolFor(s.Model, cashRegister);
    if (fEmbeddedTool != TDeviceTool::none)
        create_DeviceTool(fEmbeddedTool);
}

TfmMainForm::TEmbeddedTool& TfmMainForm::embedded(TDeviceTool kind)
{
    switch (kind) {
    case TDeviceTool::Tallion_KA21:
        return fm_Tallion_KA21;
    case TDeviceTool::KB32:
        return fmKB32;
    default:
        return fm_Quillon;
    }
}

TDeviceToolForm* TfmMainForm::deviceTool(TDeviceTool kind) const
{
    if (kind == TDeviceTool::none)
        return nullptr;
    const TEmbeddedTool& e = const_cast<TfmMainForm*>(this)->embedded(kind);
    return e.widget ? e.tool : nullptr;
}

void TfmMainForm::create_DeviceTool(TDeviceTool kind)
{
    TEmbeddedTool& e = embedded(kind);
    if (e.widget)
        return; // one instance of each tool at most
    const TDeviceToolMaker* maker = deviceToolMaker(kind);
    if (!maker)
        return; // the program was built without this tool
    try {
        TDeviceToolForm* tool = (*maker)(TDeviceToolContext{dm, sdm, *this, jvpg_301_DeviceConfig});
        if (!tool || !tool->form())
            return;
        tool->set_DeviceUse(dm.deviceUse());
        QWidget* w = tool->form();
        // Borderless, at the page's top left and of the page's size (the page's layout keeps it so).
        w->setParent(jvpg_301_DeviceConfig, Qt::Widget);
        jvpg_301_DeviceConfig->layout()->addWidget(w);
        e.widget = w;
        e.tool = tool;
        tool->apply_Settings(dm.settings());
        w->show();
    } catch (const std::exception& ex) {
        plainMessage(QString::fromUtf8(ex.what()));
    }
}

void TfmMainForm::refresh_DeviceTools()
{
    for (TDeviceTool kind : {TDeviceTool::Tallion_KA21, TDeviceTool::KB32, TDeviceTool::Quillon})
        if (TDeviceToolForm* tool = deviceTool(kind))
            tool->data_Refresh(true);
}

void TfmMainForm::close_DeviceConfigTools()
{
    fEmbeddedTool = TDeviceTool::none;
    for (TEmbeddedTool* e : {&fm_Tallion_KA21, &fmKB32, &fm_Quillon}) {
        QPointer<QWidget> w = e->widget;
        TDeviceToolForm* tool = e->tool;
        e->widget = nullptr;
        e->tool = nullptr;
        if (!w)
            continue;
        try {
            if (fClosed && tool)
                tool->programEnding(); // its work stops quietly: nobody is there to read it
            w->close();
        } catch (const std::exception& ex) {
            plainMessage(QString::fromUtf8(ex.what()));
        }
        if (w) {
            // Freed once control is back in the event loop: a tool may close itself
            // from its own handler (a reconnect after a speed change). A tool whose work
            // runs goes when the work has ended; a closed window's program ends after it.
            w->hide();
            w->setParent(nullptr);
            ++fToolsGoing;
            connect(w, &QObject::destroyed, this, [this] {
                --fToolsGoing;
                QMetaObject::invokeMethod(this, &TfmMainForm::end_Program, Qt::QueuedConnection);
            });
            w->deleteLater();
        }
    }
}

void TfmMainForm::set_RemooteServiceTimer(bool value)
{
    FRemooteServiceTimer = value;
    chrt_Global->setEnabled(!value);
}
