#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "support/TFDMisc.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"
#include "tools/cash_register/kb32/gui/TKB32Pages.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tool's messages: status texts go to the second panel of its status bar.
class TKB32Messages : public TToolMessages {
public:
    TKB32Messages(const TFDMisc* misc, QLabel*& panel) : TToolMessages(misc), misc_(misc), panel_(panel) {}
    // The tool's messages carry the caption "Tallion" unless the call gives its own.
    void information(const QString& text) override
    {
        if (misc_)
            misc_->myInformation(text, caption().isEmpty() ? crcaption::tallion : caption(), inf_OkBtn);
    }
    void statusText(const QString& text) override
    {
        if (panel_)
            panel_->setText(text);
    }

private:
    const TFDMisc* misc_;
    QLabel*& panel_;
};

bool fiscalised(TFiscalDevice& core)
{
    return core.dd().LowLevel().statusBytes().Byte(5).Value() & 0x08;
}

} // namespace

TfmKB32::TfmKB32(Tdm& dm, QWidget* parent)
    : QWidget(parent),
      dm_(dm),
      messages_(std::make_unique<TKB32Messages>(&dm.misc_(), statusPanel1)),
      device_(dm, *messages_)
{
    setObjectName(QStringLiteral("fmKB32"));
    FormCreate();
}

TfmKB32::~TfmKB32()
{
    // The page parts hold the tool's device and long work, which go before the pages do.
    delete itemsPage_;
    delete clientsPage_;
    delete settingsPages_;
}

void TfmKB32::FormCreate()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(this);
    jvtvMain_KB32 = new QTreeWidget(split);
    jvtvMain_KB32->setObjectName(QStringLiteral("jvtvMain_KB32"));
    jvtvMain_KB32->setHeaderHidden(true);
    jvpl_Root_KB32 = new QStackedWidget(split);
    jvpl_Root_KB32->setObjectName(QStringLiteral("jvpl_Root_KB32"));
    for (const char* name : kb32Pages()) {
        QWidget* p = makeKB32Page(name, jvpl_Root_KB32);
        p->setObjectName(QLatin1String(name));
        jvpl_Root_KB32->addWidget(p);
    }
    split->setStretchFactor(1, 1);
    root->addWidget(split, 1);

    sbMessages = new QWidget(this);
    sbMessages->setObjectName(QStringLiteral("sbMessages"));
    auto* bar = new QHBoxLayout(sbMessages);
    bar->setContentsMargins(4, 2, 4, 2);
    auto* panel0 = new QLabel(QStringLiteral("Status: "), sbMessages);
    panel0->setFixedWidth(222);
    statusPanel1 = new QLabel(sbMessages);
    statusPanel1->setObjectName(QStringLiteral("sbMessagesPanel1"));
    bar->addWidget(panel0);
    bar->addWidget(statusPanel1, 1);
    root->addWidget(sbMessages);

    build_Tree();
    itemsPage_ = new TKB32ItemsPage(*this, page(QStringLiteral("jvpg_Sub__Root_03_Items")), work_);
    clientsPage_ = new TKB32ClientsPage(*this, page(QStringLiteral("jvpg_Sub_27_Clients")), work_);
    set_PageReader(QStringLiteral("jvpg_Sub_27_Clients"), [this] { clientsPage_->readClientInfo(); });
    settingsPages_ = new TKB32SettingsPages(*this, work_);
    if (QWidget* sim = findChild<QWidget*>(QStringLiteral("grbx_SIMCards_GrC")))
        sim->hide();
    set_useButtonsForReading(false);
    connect(jvpl_Root_KB32, &QStackedWidget::currentChanged, this, [this] { jvpl_Root_KB32Change(); });
    connect(jvtvMain_KB32, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { jvtvMain_KB32Click(node); });
    connect(jvtvMain_KB32, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { jvtvMain_KB32Click(node); });
}

void TfmKB32::build_Tree()
{
    QTreeWidgetItem* top = nullptr;
    for (const TKB32TreeNode& n : kb32TreeNodes()) {
        QTreeWidgetItem* node = n.level == 0 || !top ? new QTreeWidgetItem(jvtvMain_KB32) : new QTreeWidgetItem(top);
        if (n.level == 0)
            top = node;
        node->setText(0, QString::fromUtf8(n.caption));
        node->setData(0, Qt::UserRole, QString::fromLatin1(n.page));
    }
}

void TfmKB32::jvtvMain_KB32Click(QTreeWidgetItem* node)
{
    if (node)
        showPage(node->data(0, Qt::UserRole).toString());
}

void TfmKB32::apply_Settings(const TTilset_GlobalSettings& settings)
{
    autoRefresh = TKB32AutoRefresh::fromSettings(settings.Tallion);
    set_useButtonsForReading(settings.Tallion.x_useButtonsForReading);
}

void TfmKB32::set_useButtonsForReading(bool Value)
{
    FUseButtonsForReading = Value;
    for (const QString& name : kb32ReadButtons())
        if (QWidget* b = findChild<QWidget*>(name))
            b->setVisible(Value);
}

void TfmKB32::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfmKB32::FormShow()
{
    try {
        apply_ModelLayout();
        dm_.set_FormatSettings();
        for (QDateTimeEdit* e : findChildren<QDateTimeEdit*>())
            e->setDateTime(QDateTime::currentDateTime());
        Working = false;
        itemsPage_->formShow();
        clientsPage_->formShow();
        settingsPages_->formShow(dm_.settings().Model);
        jvtvMain_KB32->expandAll();
        showPage(QStringLiteral("jvpg_Sub_01_Clishe"));
        update();
    } catch (const std::exception& e) {
        messages_->exceptionIn(QStringLiteral("FormShow"), QString::fromUtf8(e.what()));
    }
}

void TfmKB32::apply_ModelLayout()
{
    const int rowModel = [this] {
        const TSupportedDevicesRec* row = dm_.suported_Devices().row(dm_.settings().GlobalIndex);
        return row ? int(row->Device.MODEL) : int(dm_UNKNOWN);
    }();
    layout_ = kb32Layout(dm_.settings().Model, rowModel);
    for (const char* name : {"cbxPaperCuttingType", "lbPaperCut", "chbxAutoPaperCut"})
        set_Enabled(QLatin1String(name), layout_.paperCut);
    auto* ecr = findChild<QWidget*>(QStringLiteral("grpECRsComms"));
    auto* fp = findChild<QWidget*>(QStringLiteral("grpFPsComms"));
    ecr->setVisible(!layout_.paperCut);
    fp->setVisible(layout_.paperCut);
    FMaxProgrammableKeys = layout_.MaxProgrammableKeys;
    auto* widths = findChild<QComboBox*>(QStringLiteral("cbx_PrintColumns_X"));
    widths->clear();
    widths->addItems(layout_.printWidths);
    widths->setCurrentIndex(layout_.printWidthChosen);
    findChild<QWidget*>(QStringLiteral("btn_KVX_Config"))->setVisible(layout_.kvxPreset);
}

void TfmKB32::data_Refresh(bool f5pressed)
{
    if (dm_.check_ForServiceFW())
        return;
    pageListCahnged = false;
    const QString name = currentPageName();
    switch (kb32RefreshAction(name, f5pressed, autoRefresh, layout_.fiscalPrinter)) {
    case TKB32RefreshAction::read:
        if (const auto r = readers_.find(name.toLower()); r != readers_.end())
            r->second();
        break;
    case TKB32RefreshAction::showEmpty:
        showPage(QLatin1String(kNonePage));
        break;
    case TKB32RefreshAction::disablePinPad:
        set_Enabled(QStringLiteral("btnReadPPad"), false);
        set_Enabled(QStringLiteral("btnSavePPad"), false);
        break;
    case TKB32RefreshAction::none:
        break;
    }
    pageListCahnged = true;
}

void TfmKB32::jvpl_Root_KB32Change()
{
    data_Refresh(false);
}

void TfmKB32::set_PageReader(const QString& page, std::function<void()> reader)
{
    readers_[page.toLower()] = std::move(reader);
}

QString TfmKB32::currentPageName() const
{
    QWidget* p = jvpl_Root_KB32->currentWidget();
    return p ? p->objectName() : QString();
}

QWidget* TfmKB32::page(const QString& name) const
{
    for (int i = 0; i < jvpl_Root_KB32->count(); ++i)
        if (jvpl_Root_KB32->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return jvpl_Root_KB32->widget(i);
    return nullptr;
}

void TfmKB32::showPage(const QString& name)
{
    if (QWidget* p = page(name))
        jvpl_Root_KB32->setCurrentWidget(p);
}

void TfmKB32::set_Enabled(const QString& control, bool value)
{
    if (QWidget* w = findChild<QWidget*>(control))
        w->setEnabled(value);
}

void TfmKB32::OpraviControlite(bool Value)
{
    const QString name = currentPageName();
    for (const QString& control : kb32PageControls(name))
        set_Enabled(control, Value);
    if (name.compare(QStringLiteral("jvpg_Sub_06_Fiscalization"), Qt::CaseInsensitive) == 0 &&
        fiscalised(dm_.fCore())) {
        set_Enabled(QStringLiteral("bbtnFiscalize"), false);
        set_Enabled(QStringLiteral("bbtnSetEIK"), false);
    } else if (name.compare(QStringLiteral("jvpg_Sub_11_KLEN"), Qt::CaseInsensitive) == 0) {
        auto* memo = findChild<QWidget*>(QStringLiteral("mmo_KLEN"));
        set_Enabled(QStringLiteral("bbtnSaveKLtoFile"), memo && !memo->property("plainText").toString().isEmpty());
        set_Enabled(QStringLiteral("bbtnStopKLdate"), false);
    } else if (name.compare(QStringLiteral("jvpg_Sub__Root_03_Items"), Qt::CaseInsensitive) == 0) {
        Working = !Value;
    } else if (name.compare(QStringLiteral("jvpg_Sub_27_Clients"), Qt::CaseInsensitive) == 0) {
        Working = !Value;
        set_Enabled(QStringLiteral("chbx_StopClients"), !Value);
    }
    update();
}

void TfmKB32::showInfo(const QString& Msg)
{
    try {
        messages_->information(Msg);
    } catch (const std::exception& e) {
        messages_->plainMessage(QStringLiteral(" showInfo:") + QString::fromUtf8(e.what()));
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
