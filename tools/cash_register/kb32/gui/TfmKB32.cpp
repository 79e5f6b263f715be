#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrServiceFirmware.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"
#include "tools/cash_register/kb32/TKB32Page.h"
#include "tools/cash_register/kb32/gui/TKB32PageUi.h"
#include "tools/cash_register/kb32/gui/TKB32PageWidgets.h"
#include "tools/cash_register/kb32/gui/TKB32Pages.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"
#include "tools/common/gui/TToolStatusMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include <optional>

#include "ui_jvpg_Sub_04_ReceiptFormat.h"
#include "ui_jvpg_Sub_06_Fiscalization.h"
#include "ui_jvpg_Sub_11_KLEN.h"
#include "ui_jvpg_Sub_24_Communication.h"
#include "ui_jvpg_Sub_26_PinPad.h"
#include "ui_jvpg_Sub_27_Clients.h"

namespace {

// The tool's messages: status texts go to the second panel of its status bar, the
// information boxes carry the caption "Tallion" unless the call gives its own.
class TKB32Messages : public TToolStatusMessages {
public:
    explicit TKB32Messages(const TFDMisc* misc) : TToolStatusMessages(misc), misc_(misc) {}
    void information(const QString& text) override
    {
        if (misc_ && !quiet())
            misc_->myInformation(text, caption().isEmpty() ? crcaption::tallion : caption(), inf_OkBtn);
    }

private:
    const TFDMisc* misc_;
};

bool fiscalised(TFiscalDevice& core)
{
    return core.dd().LowLevel().statusBytes().Byte(5).Value() & 0x08;
}

const TToolFrameNames kNames{QStringLiteral("fmKB32"),     QStringLiteral("jvtvMain_KB32"),
                             QStringLiteral("jvpl_Root_KB32"), QString(),
                             QStringLiteral("sbMessages"), QStringLiteral("sbMessagesPanel1"),
                             QStringLiteral("Status: ")};

} // namespace

TfmKB32::TfmKB32(Tdm& dm, QWidget* parent)
    : TfmKB32(dm, std::make_shared<TKB32Shared>(dm, std::make_unique<TKB32Messages>(&dm.misc_())), parent)
{
}

TfmKB32::TfmKB32(Tdm& dm, std::shared_ptr<TKB32Shared> shared, QWidget* parent)
    : TToolFrame(parent, kNames, shared), dm_(dm), shared_(std::move(shared))
{
    static_cast<TKB32Messages&>(*shared_->messages).setPanel(statusPanel());
    FormCreate();
}

TfmKB32::~TfmKB32()
{
    // The page parts hold the tool's device and long work, which go before the pages do.
    delete itemsPage_;
    delete clientsPage_;
    delete settingsPages_;
}

bool TfmKB32::run(const QString& handler, const std::function<void()>& op)
{
    // The shared state, not the form: the form may be freed while the operation runs.
    const std::shared_ptr<TKB32Shared> shared = shared_;
    return TToolFrame::run(handler, [&op, shared] {
        try {
            op();
        } catch (const TKB32LinkLost& e) {
            if (!shared->runner.detached())
                shared->messages->alert(e.text());
        }
    });
}

void TfmKB32::FormCreate()
{
    for (const char* name : kb32Pages())
        addPage(makeKB32Page(name, stack()), QLatin1String(name));
    buildTree(kb32TopNodes(), kb32TreeNodes());
    itemsPage_ = new TKB32ItemsPage(*this, page(QStringLiteral("jvpg_Sub__Root_03_Items")), work());
    clientsPage_ = new TKB32ClientsPage(*this, page(QStringLiteral("jvpg_Sub_27_Clients")), work());
    set_PageReader(QStringLiteral("jvpg_Sub_27_Clients"), [this] { clientsPage_->readClientInfo(); });
    settingsPages_ = new TKB32SettingsPages(*this, work());
    form<Ui::jvpg_Sub_06_Fiscalization>("jvpg_Sub_06_Fiscalization").grbx_SIMCards_GrC->hide();
    set_useButtonsForReading(false);
}

void TfmKB32::apply_Settings(const TTilset_GlobalSettings& settings)
{
    autoRefresh = TKB32AutoRefresh::fromSettings(settings.Tallion);
    set_useButtonsForReading(settings.Tallion.x_useButtonsForReading);
}

void TfmKB32::set_useButtonsForReading(bool Value)
{
    FUseButtonsForReading = Value;
    for (const char* name : kb32Pages())
        if (QWidget* b = kb32ReadButton(QLatin1String(name), pageWidget(QLatin1String(name))))
            b->setVisible(Value);
}

void TfmKB32::FormShow()
{
    try {
        apply_ModelLayout();
        dm_.set_FormatSettings();
        for (const char* name : kb32Pages())
            for (QDateTimeEdit* e : kb32DateEdits(QLatin1String(name), pageWidget(QLatin1String(name)))) {
                // The device's dates carry a two-digit year.
                e->setDateRange(TKB32Page::firstDate(), TKB32Page::lastDate());
                e->setDateTime(QDateTime::currentDateTime());
            }
        Working = false;
        itemsPage_->formShow();
        clientsPage_->formShow();
        settingsPages_->formShow(dm_.settings().Model);
        tree()->expandAll();
        showPage(QStringLiteral("jvpg_Sub_01_Clishe"));
        update();
    } catch (const std::exception& e) {
        messages().exceptionIn(QStringLiteral("FormShow"), QString::fromUtf8(e.what()));
    }
}

void TfmKB32::apply_ModelLayout()
{
    const int rowModel = [this] {
        const TSupportedDevicesRec* row = dm_.suported_Devices().row(dm_.settings().GlobalIndex);
        return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
    }();
    layout_ = kb32Layout(dm_.settings().Model, rowModel);
    auto& format = form<Ui::jvpg_Sub_04_ReceiptFormat>("jvpg_Sub_04_ReceiptFormat");
    for (QWidget* w : std::initializer_list<QWidget*>{format.cbxPaperCuttingType, format.lbPaperCut, format.chbxAutoPaperCut})
        w->setEnabled(layout_.paperCut);
    auto& comms = form<Ui::jvpg_Sub_24_Communication>("jvpg_Sub_24_Communication");
    comms.grpECRsComms->setVisible(!layout_.paperCut);
    comms.grpFPsComms->setVisible(layout_.paperCut);
    FMaxProgrammableKeys = layout_.MaxProgrammableKeys;
    QComboBox* widths = format.cbx_PrintColumns_X;
    widths->clear();
    widths->addItems(layout_.printWidths);
    widths->setCurrentIndex(layout_.printWidthChosen);
    form<Ui::jvpg_Sub_27_Clients>("jvpg_Sub_27_Clients").btn_KVX_Config->setVisible(layout_.kvxPreset);
}

void TfmKB32::data_Refresh(bool f5pressed)
{
    // The service question and the page's reading are one operation; a refresh while an
    // operation runs or the window uses the device is refused before it touches anything.
    // What the page shows without a reading follows the operation, whose end switches
    // the page's controls on.
    std::optional<TKB32RefreshAction> action;
    const bool ran = run(QStringLiteral("data_Refresh"), [this, f5pressed, &action] {
        if (crServiceFirmware(device().session()))
            return;
        pageListCahnged = false;
        const QString name = currentPageName();
        action = kb32RefreshAction(name, f5pressed, autoRefresh, layout_.fiscalPrinter);
        if (*action == TKB32RefreshAction::read)
            if (const auto r = readers_.find(name.toLower()); r != readers_.end())
                r->second();
    });
    if (!ran || !action)
        return; // refused, or the window has let the tool go meanwhile: nothing more of it is used
    switch (*action) {
    case TKB32RefreshAction::showEmpty:
        show_PageInPlace(QLatin1String(kNonePage), true);
        break;
    case TKB32RefreshAction::disablePinPad: {
        auto& pinPad = form<Ui::jvpg_Sub_26_PinPad>("jvpg_Sub_26_PinPad");
        pinPad.btnReadPPad->setEnabled(false);
        pinPad.btnSavePPad->setEnabled(false);
        break;
    }
    case TKB32RefreshAction::read:
    case TKB32RefreshAction::none:
        break;
    }
    pageListCahnged = true;
}

void TfmKB32::set_PageReader(const QString& page, std::function<void()> reader)
{
    readers_[page.toLower()] = std::move(reader);
}

void TfmKB32::controlsSwitched(bool enabled)
{
    tree()->setEnabled(enabled);
    OpraviControlite(enabled);
}

void TfmKB32::OpraviControlite(bool Value)
{
    const QString name = currentPageName();
    for (QWidget* control : kb32PageControls(name, pageWidget(name)))
        control->setEnabled(Value);
    if (name.compare(QStringLiteral("jvpg_Sub_06_Fiscalization"), Qt::CaseInsensitive) == 0 &&
        fiscalised(dm_.fCore())) {
        auto& fiscal = form<Ui::jvpg_Sub_06_Fiscalization>("jvpg_Sub_06_Fiscalization");
        fiscal.bbtnFiscalize->setEnabled(false);
        fiscal.bbtnSetEIK->setEnabled(false);
    } else if (name.compare(QStringLiteral("jvpg_Sub_11_KLEN"), Qt::CaseInsensitive) == 0) {
        auto& journal = form<Ui::jvpg_Sub_11_KLEN>("jvpg_Sub_11_KLEN");
        journal.bbtnSaveKLtoFile->setEnabled(!journal.mmo_KLEN->toPlainText().isEmpty());
    } else if (name.compare(QStringLiteral("jvpg_Sub__Root_03_Items"), Qt::CaseInsensitive) == 0 ||
               name.compare(QStringLiteral("jvpg_Sub_27_Clients"), Qt::CaseInsensitive) == 0) {
        Working = !Value;
    }
    update();
}

void TfmKB32::showInfo(const QString& Msg)
{
    try {
        messages().information(Msg);
    } catch (const std::exception& e) {
        messages().plainMessage(QStringLiteral(" showInfo:") + QString::fromUtf8(e.what()));
    }
    raise();
    repaint();
}

QTreeWidgetItem* TfmKB32::GetNodeByText(QTreeWidget* ATree, const QString& AValue, bool AVisible) const
{
    if (!ATree || ATree->topLevelItemCount() == 0)
        return nullptr;
    for (QTreeWidgetItemIterator it(ATree); *it; ++it) {
        if ((*it)->text(0).compare(AValue, Qt::CaseInsensitive) == 0) {
            if (AVisible)
                ATree->scrollToItem(*it);
            return *it;
        }
    }
    return nullptr;
}
