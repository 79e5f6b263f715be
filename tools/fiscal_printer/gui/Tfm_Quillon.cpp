#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include "shell/TTilset_GlobalSettings.h"
#include "shell/Tdm.h"
#include "shell/gui/TConnectionPage.h"
#include "shell/gui/TfmMainForm.h"
#include "support/TFDMisc.h"
#include "tools/common/gui/TToolGauge.h"
#include "tools/fiscal_printer/TQuillonCodec.h"
#include "tools/fiscal_printer/TQuillonFiscalization.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/TQuillonPrintOptions.h"
#include "tools/fiscal_printer/TQuillonTaxRates.h"
#include "tools/fiscal_printer/TQuillonTransaction.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>

#include <vector>

namespace {

// The pages the page-change reaction knows (every page of the list but the empty one).
const QStringList& reactionPages()
{
    static const QStringList names = {
        QStringLiteral("jvpg_01_Clishe"),
        QStringLiteral("jvpg_02_Vats"),
        QStringLiteral("jvpg_03_Params"),
        QStringLiteral("jvpg_04_Logo"),
        QStringLiteral("jvpg_05_Fiscalization"),
        QStringLiteral("jvpg_07_ZXReports"),
        QStringLiteral("jvpg_08_Otcheti_01"),
        QStringLiteral("jvpg_08_Otcheti_02"),
        QStringLiteral("jvpg_08_Otcheti_03"),
        QStringLiteral("jvpg_09_KLEN_01"),
        QStringLiteral("jvpg_09_KLEN_02"),
        QStringLiteral("jvpg_09_KLEN_03"),
        QStringLiteral("jvpg_10_Other_01_Departments"),
        QStringLiteral("jvpg_10_Other_02_Invoices"),
        QStringLiteral("jvpg_10_Other_03_ExtPayments"),
        QStringLiteral("jvpg_10_Other_04_Operators"),
        QStringLiteral("jvpg_10_Other_05_Switches"),
        QStringLiteral("jvpg_10_Other_06_TCPIP"),
        QStringLiteral("jvpg_10_Other_07_CashInOut"),
        QStringLiteral("jvpg_11_PanickOperation"),
        QStringLiteral("jvpg_RemmoteServices"),
        QStringLiteral("jvpg_12_AutoZReports"),
    };
    return names;
}

const QString kNone = QStringLiteral("jvpg_None");
const QString kClishe = QStringLiteral("jvpg_01_Clishe");
const QString kFiscalization = QStringLiteral("jvpg_05_Fiscalization");

TToolFrameNames quillonNames()
{
    TToolFrameNames n;
    n.form = QStringLiteral("fm_Quillon");
    n.tree = QStringLiteral("jtrv_Quillon");
    n.stack = QStringLiteral("jvpl_RootQuillon");
    n.gauge = QStringLiteral("gau_");
    return n;
}

} // namespace

TQuillonShared::TQuillonShared(Tdm& dm, Tsdm& sdm)
    : TToolShared(std::make_unique<TToolMessages>(&misc)), context(dm, sdm, *messages, runner.work(), &runner)
{
}

Tfm_Quillon::Tfm_Quillon(const TDeviceToolContext& c) : Tfm_Quillon(c, std::make_shared<TQuillonShared>(c.dm, c.sdm)) {}

Tfm_Quillon::Tfm_Quillon(const TDeviceToolContext& c, std::shared_ptr<TQuillonShared> shared)
    : TToolFrame(c.page, quillonNames(), shared), mainForm_(c.mainForm), shared_(std::move(shared))
{
    shared_->misc.SetOwner_HWND(&mainForm_); // the tool's boxes stand over the main window
    jtrv_Quillon = tree();
    jvpl_RootQuillon = stack();
    gau_ = gauge();
    build_Pages();
    buildTree(quillonTopNodes(), quillonPages());
    set_Host();
    FormCreate();
    connect(&work(), &TLongWork::pumping, this, [this] { controlsOffNow(); });
    // The gauge takes the long work's progress only when the work shows what it has.
    followWork(gau_, work(), {.lengthUnknown = 1, .emptiedAtTheEnd = true});
}

Tfm_Quillon::~Tfm_Quillon()
{
    // A running operation may still hold the context: it must not reach this form.
    shared_->context.host = {};
}

TQuillonPage* Tfm_Quillon::page(const QString& name) const
{
    return static_cast<TQuillonPage*>(pageWidget(name));
}

void Tfm_Quillon::build_Pages()
{
    for (const TQuillonPageRow& row : quillonPages()) {
        TQuillonPage* p = row.make ? row.make(*this) : new TQuillonPage(*this);
        addPage(p, QLatin1String(row.name));
        // The printers keep dates with a two-digit year.
        for (QDateTimeEdit* d : p->findChildren<QDateTimeEdit*>())
            d->setDateRange(QDate(quillon::kFirstYear, 1, 1), QDate(quillon::kLastYear, 12, 31));
    }
}

void Tfm_Quillon::set_Host()
{
    TQuillonHost& h = shared_->context.host;
    h.repaint = [this] { repaint_Now(); };
    h.refresh_PRINTER = [this](bool f5pressed) { do_Refresh(f5pressed); };
    TfmMainForm* window = &mainForm_;
    h.selectWindowSpeed = [window](int speed) {
        QComboBox* list = window->connectionPage->cbx_Baudrate;
        const int i = list->findText(QString::number(speed));
        if (i >= 0)
            list->setCurrentIndex(i);
    };
    h.connectAction = [window] { window->btn_ConnectToDeviceClick(); };
    h.toolAlive = [this] { return alive(); };
    h.setRemoteServiceTimer = [window](bool on) { window->set_RemooteServiceTimer(on); };
}

bool Tfm_Quillon::alive()
{
    // Alive while the window holds it; a tool the window never held (a benchmark's)
    // lives on its own. Once the window has dropped it, it is as good as freed.
    const TDeviceToolForm* held = mainForm_.deviceTool(TDeviceTool::Quillon);
    if (held == static_cast<const TDeviceToolForm*>(this)) {
        seenEmbedded_ = true;
        return true;
    }
    return !seenEmbedded_ && !held;
}

void Tfm_Quillon::FormCreate()
{
    TQuillonContext& c = shared_->context;
    c.state.AppCase = ac_Plugin;
    c.state.pageListCahnged = false;
    c.state.fLast_LogoFile.clear();
}

void Tfm_Quillon::apply_Settings(const TTilset_GlobalSettings& settings)
{
    TQuillonState& s = shared_->context.state;
    s.autoRefresh_ClicheTab = settings.Tallion.a_autoRefresh_ClicheTab;
    s.autoRefresh_VATTab = settings.Tallion.a_autoRefresh_VATTab;
    s.autoRefresh_FiscalTab = settings.Tallion.a_autoRefresh_FiscalTab;
    s.autoRefresh_ParamsTab = settings.Tallion.a_autoRefresh_ParamsTab;
}

void Tfm_Quillon::FormShow()
{
    if (activePage().compare(kClishe, Qt::CaseInsensitive) == 0) {
        if (showReads())
            jvpl_RootQuillonChange(); // already the current page: run its reaction
    } else
        select_Page(kClishe);
}

void Tfm_Quillon::jvpl_RootQuillonChange()
{
    const QString name = activePage();
    const int known = TFDMisc::StrToCase_FullMatch(name, reactionPages());
    if (known < 0 || name.compare(kFiscalization, Qt::CaseInsensitive) == 0) {
        // The fiscalisation page cannot be opened from the tree; the empty page stands in.
        show_PageInPlace(kNone);
        return;
    }
    TQuillonPage* p = page(name);
    run(QStringLiteral("jvpl_RootQuillonChange"), [this, p, name] {
        page_Reaction(name);
        p->shown();
    });
}

void Tfm_Quillon::page_Reaction(const QString& name)
{
    // The report and journal pages set their date pickers themselves (their shown()).
    TQuillonContext& c = shared_->context;
    if (name == QLatin1String("jvpg_01_Clishe") || name == QLatin1String("jvpg_02_Vats") ||
        name == QLatin1String("jvpg_03_Params")) {
        do_Refresh(false);
    } else if (name == QLatin1String("jvpg_04_Logo")) {
        c.logic<TQuillonPrintOptions>().read_LogoOptions();
    } else if (name == QLatin1String("jvpg_11_PanickOperation")) {
        c.logic<TQuillonTransaction>().read_TransactionStatus();
    } else if (name == QLatin1String("jvpg_12_AutoZReports")) {
        c.logic<TQuillonPrintOptions>().read_AutoZOptions();
    }
}

void Tfm_Quillon::refresh_PRINTER(bool f5pressed)
{
    run(QStringLiteral("refresh_PRINTER"), [this, f5pressed] { do_Refresh(f5pressed); });
}

void Tfm_Quillon::do_Refresh(bool f5pressed)
{
    TQuillonContext& c = shared_->context;
    TQuillonState& s = c.state;
    s.pageListCahnged = false;
    const QString name = activePage();
    try {
        if (name == QLatin1String("jvpg_02_Vats") && (s.autoRefresh_VATTab || f5pressed)) {
            c.logic<TQuillonTaxRates>().read_TaxRates();
        } else if ((name == QLatin1String("jvpg_03_Params") || name == QLatin1String("jvpg_04_Logo")) &&
                   (s.autoRefresh_ParamsTab || f5pressed)) {
            c.logic<TQuillonPrintOptions>().read_PrintOptions();
        } else if (name == kFiscalization && (s.autoRefresh_FiscalTab || f5pressed)) {
            c.logic<TQuillonFiscalization>().read_FiscalData();
        }
        // The header page reads itself (header, footer, clock) when asked.
        if (TQuillonPage* p = page(name))
            p->refresh(f5pressed || (name == kClishe && s.autoRefresh_ClicheTab));
    } catch (const std::exception&) {
        // a reading that ended in an exception is dropped without a message
    }
    s.pageListCahnged = true;
}

void Tfm_Quillon::controlsSwitched(bool enabled)
{
    // The page goes off at the operation's first turn of the window: before it no input
    // is taken anyway, so a short operation costs no round of enable changes.
    if (!enabled) {
        offPending_ = true;
        return;
    }
    offPending_ = false;
    if (offPage_)
        offPage_->setBusy(false);
    offPage_ = nullptr;
}

void Tfm_Quillon::controlsOffNow()
{
    if (!offPending_ || !busy())
        return;
    offPending_ = false;
    offPage_ = page(activePage());
    if (offPage_)
        offPage_->setBusy(true);
}

QString Tfm_Quillon::openTextFile(QWidget* owner)
{
    if (openText)
        return openText(owner);
    return QFileDialog::getOpenFileName(&mainForm_, QString(), QString(), QStringLiteral("Text files (*.txt)"));
}

QString Tfm_Quillon::saveTextFile(QWidget* owner)
{
    if (saveText)
        return saveText(owner);
    QFileDialog dialog(&mainForm_, QString(), QString(), QStringLiteral("Text files (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

void Tfm_Quillon::repaint_Now()
{
    if (TQuillonPage* p = page(activePage()))
        p->fromData();
    work().pump();
}

void Tfm_Quillon::run(const QString& handler, const std::function<void()>& op)
{
    if (!mayRun())
        return; // one operation at a time, none while the window uses the device: a refused one touches nothing
    const std::shared_ptr<TQuillonShared> keep = shared_; // lives on if the window frees the tool meanwhile
    TQuillonContext& c = keep->context;
    // The user edits only the page shown: its controls are what may have changed
    // since its data was taken.
    if (TQuillonPage* shown = page(activePage()))
        shown->toData();
    c.beginOperation();
    const QPointer<Tfm_Quillon> self(this);
    TToolFrame::run(handler, op);
    // After the controls are back, so that a focus the logic asked for can be taken.
    if (!self || !c.host.toolAlive || !c.host.toolAlive())
        return;
    if (TQuillonPage* now = page(activePage()))
        now->fromData();
}
