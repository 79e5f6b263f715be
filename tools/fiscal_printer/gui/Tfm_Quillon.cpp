#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include "shell/Tdm.h"
#include "shell/TTilset_GlobalSettings.h"
#include "shell/gui/TToolTree.h"
#include "shell/gui/TfmMainForm.h"
#include "support/TFDMisc.h"
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "tools/fiscal_printer/TQuillonDateTime.h"
#include "tools/fiscal_printer/TQuillonFiscalization.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/TQuillonPrintOptions.h"
#include "tools/fiscal_printer/TQuillonSwitches.h"
#include "tools/fiscal_printer/TQuillonTaxRates.h"
#include "tools/fiscal_printer/TQuillonTransaction.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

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
const QString kFiscalization = QStringLiteral("jvpg_05_Fiscalization");

} // namespace

Tfm_Quillon::TShared::TShared(Tdm& dm, Tsdm& sdm) : messages(&dm.misc_()), context(dm, sdm, messages) {}

Tfm_Quillon::Tfm_Quillon(const TDeviceToolContext& c)
    : QWidget(c.page), mainForm_(c.mainForm), shared_(std::make_shared<TShared>(c.dm, c.sdm))
{
    setObjectName(QStringLiteral("fm_Quillon"));
    auto* common = new QWidget(this);
    common->setObjectName(QStringLiteral("pnl_Quillon_Common"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(common);

    auto* left = new QWidget(common);
    left->setObjectName(QStringLiteral("pnl_Left"));
    jtrv_Quillon = new QTreeWidget(left);
    jtrv_Quillon->setObjectName(QStringLiteral("jtrv_Quillon"));
    jtrv_Quillon->setHeaderHidden(true);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(jtrv_Quillon);
    left->setFixedWidth(290);

    jvpl_RootQuillon = new QStackedWidget(common);
    jvpl_RootQuillon->setObjectName(QStringLiteral("jvpl_RootQuillon"));
    gau_ = new QProgressBar(common);
    gau_->setObjectName(QStringLiteral("gau_"));
    gau_->setValue(0);

    auto* right = new QVBoxLayout;
    right->addWidget(jvpl_RootQuillon, 1);
    right->addWidget(gau_);
    auto* row = new QHBoxLayout(common);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(left);
    row->addLayout(right, 1);

    build_Pages();
    build_Tree();
    controls_.attach(jvpl_RootQuillon);
    set_Host();
    wire_FrameReactions();
    FormCreate();
    connect(jvpl_RootQuillon, &QStackedWidget::currentChanged, this, [this] { jvpl_RootQuillonChange(); });
}

Tfm_Quillon::~Tfm_Quillon()
{
    // A running operation may still hold the context: it must not reach this form.
    shared_->context.host = {};
}

void Tfm_Quillon::build_Pages()
{
    for (const TQuillonPageRow& row : quillonPages()) {
        TQuillonPage* p = row.make ? row.make(*this) : new TQuillonPage(*this);
        p->setObjectName(QLatin1String(row.name));
        jvpl_RootQuillon->addWidget(p);
        pages_.insert(p->objectName(), p);
    }
}

void Tfm_Quillon::build_Tree()
{
    build_ToolTree(jtrv_Quillon, quillonTopNodes(), quillonPages());
    connect(jtrv_Quillon, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            show_Page(item->data(0, Qt::UserRole).toString());
    });
}

void Tfm_Quillon::set_Host()
{
    TQuillonHost& h = shared_->context.host;
    h.repaint = [this] { repaint_Now(); };
    h.refresh_PRINTER = [this](bool f5pressed) { do_Refresh(f5pressed); };
    TfmMainForm* window = &mainForm_;
    h.selectWindowSpeed = [window](int speed) {
        if (auto* list = window->findChild<QComboBox*>(QStringLiteral("cbx_Baudrate"))) {
            const int i = list->findText(QString::number(speed));
            if (i >= 0)
                list->setCurrentIndex(i);
        }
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
    controls_.collect(c.values);
    if (c.values.has(QStringLiteral("btn_FORMAT_KLEN")))
        c.values.setEnabled(QStringLiteral("btn_FORMAT_KLEN"), false);
    if (c.values.has(QStringLiteral("grbx_SIMCards_GrA")))
        c.values.setVisible(QStringLiteral("grbx_SIMCards_GrA"), false);
    controls_.publish(c.values);
}

void Tfm_Quillon::apply_Settings(const TTilset_GlobalSettings& settings)
{
    TQuillonState& s = shared_->context.state;
    s.autoRefresh_ClicheTab = settings.Tallion.a_autoRefresh_ClicheTab;
    s.autoRefresh_VATTab = settings.Tallion.a_autoRefresh_VATTab;
    s.autoRefresh_FiscalTab = settings.Tallion.a_autoRefresh_FiscalTab;
    s.autoRefresh_ParamsTab = settings.Tallion.a_autoRefresh_ParamsTab;
}

void Tfm_Quillon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void Tfm_Quillon::FormShow()
{
    jtrv_Quillon->expandAll();
    if (jvpl_RootQuillon->currentWidget() == page(QStringLiteral("jvpg_01_Clishe")))
        jvpl_RootQuillonChange(); // already the current page: run its reaction
    else
        show_Page(QStringLiteral("jvpg_01_Clishe"));
}

QString Tfm_Quillon::activePage() const
{
    QWidget* w = jvpl_RootQuillon->currentWidget();
    return w ? w->objectName() : QString();
}

void Tfm_Quillon::show_Page(const QString& name)
{
    if (TQuillonPage* p = page(name))
        jvpl_RootQuillon->setCurrentWidget(p);
}

void Tfm_Quillon::jvpl_RootQuillonChange()
{
    if (changing_)
        return;
    const QString name = activePage();
    const int known = TFDMisc::StrToCase_FullMatch(name, reactionPages());
    if (known < 0 || name.compare(kFiscalization, Qt::CaseInsensitive) == 0) {
        // The fiscalisation page cannot be opened from the tree; the empty page stands in.
        changing_ = true;
        show_Page(kNone);
        changing_ = false;
        return;
    }
    TQuillonPage* p = page(name);
    run([this, p, name] {
        page_Reaction(name);
        p->shown();
    });
}

void Tfm_Quillon::page_Reaction(const QString& name)
{
    TQuillonContext& c = shared_->context;
    TQuillonValues& v = c.values;
    const QDateTime now = QDateTime::currentDateTime();
    // The report pages' date pickers, when those pages carry them.
    auto set = [&v](const char* control, const QDateTime& when) {
        if (v.has(QLatin1String(control)))
            v[QLatin1String(control)].dateTime = when;
    };
    if (name == QLatin1String("jvpg_01_Clishe") || name == QLatin1String("jvpg_02_Vats") ||
        name == QLatin1String("jvpg_03_Params")) {
        do_Refresh(false);
    } else if (name == QLatin1String("jvpg_04_Logo")) {
        c.logic<TQuillonPrintOptions>().read_LogoOptions();
    } else if (name == QLatin1String("jvpg_08_Otcheti_01")) {
        set("dtp_32H_REPSTART", now.addMonths(-1));
        set("dtp_32H_REPEND", now);
    } else if (name == QLatin1String("jvpg_08_Otcheti_02")) {
        set("dtp_5EH_START", now.addSecs(-24 * 3600));
        set("dtp_5EH_END", now);
    } else if (name == QLatin1String("jvpg_09_KLEN_02")) {
        set("dtp_119PSTART_D11", now);
        set("dtp_119PSTART_D12", now.addSecs(-3600));
        set("dtp_119PEND_D21", now);
        set("dtp_119PEND_D22", now);
    } else if (name == QLatin1String("jvpg_09_KLEN_03")) {
        set("dtp_119R_START_D11", now);
        set("dtp_119R_START_D12", now.addSecs(-3600));
        set("dtp_119R_END_D11", now);
        set("dtp_119R_END_D12", now);
    } else if (name == QLatin1String("jvpg_10_Other_05_Switches")) {
        c.logic<TQuillonSwitches>().page_Shown();
    } else if (name == QLatin1String("jvpg_11_PanickOperation")) {
        c.logic<TQuillonTransaction>().read_TransactionStatus();
    } else if (name == QLatin1String("jvpg_12_AutoZReports")) {
        c.logic<TQuillonPrintOptions>().read_AutoZOptions();
    }
}

void Tfm_Quillon::refresh_PRINTER(bool f5pressed)
{
    run([this, f5pressed] { do_Refresh(f5pressed); });
}

void Tfm_Quillon::do_Refresh(bool f5pressed)
{
    TQuillonContext& c = shared_->context;
    TQuillonState& s = c.state;
    s.pageListCahnged = false;
    const QString name = activePage();
    try {
        if (name == QLatin1String("jvpg_01_Clishe") && (s.autoRefresh_ClicheTab || f5pressed)) {
            try {
                auto& hf = c.logic<TQuillonHeaderFooter>();
                hf.read_Header();
                hf.read_Footer();
                c.logic<TQuillonDateTime>().read_DateTime();
            } catch (...) {
                put_MemoCaretsAtStart();
                throw;
            }
            put_MemoCaretsAtStart();
        } else if (name == QLatin1String("jvpg_02_Vats") && (s.autoRefresh_VATTab || f5pressed)) {
            c.logic<TQuillonTaxRates>().read_TaxRates();
        } else if ((name == QLatin1String("jvpg_03_Params") || name == QLatin1String("jvpg_04_Logo")) &&
                   (s.autoRefresh_ParamsTab || f5pressed)) {
            c.logic<TQuillonPrintOptions>().read_PrintOptions();
        } else if (name == kFiscalization && (s.autoRefresh_FiscalTab || f5pressed)) {
            c.logic<TQuillonFiscalization>().read_FiscalData();
        }
        if (TQuillonPage* p = page(name))
            p->refresh(f5pressed);
    } catch (const std::exception&) {
        // a reading that ended in an exception is dropped without a message
    }
    s.pageListCahnged = true;
}

void Tfm_Quillon::put_MemoCaretsAtStart()
{
    // The memos show their text from the first line; the caret is put there when
    // the values are shown (TQuillonControls moves it on every new text).
    controls_.publish(shared_->context.values);
    for (const char* name : {"mem_Header_BUL", "mem_Foother_BUL"})
        if (auto* m = findChild<QPlainTextEdit*>(QLatin1String(name)); m && m->textCursor().position() != 0)
            m->moveCursor(QTextCursor::Start);
}

void Tfm_Quillon::wire_FrameReactions()
{
    // Controls of pages the frame does not lay out: wired when the pages carry them.
    TQuillonContext& c = shared_->context;
    if (auto* stop = findChild<QAbstractButton*>(QStringLiteral("btn_STOP_THIS_1"))) {
        connect(stop, &QAbstractButton::clicked, this, [this, stop] {
            shared_->context.state.fSTOP_THIS = true; // honoured between two steps of the running reading
            stop->setEnabled(false);
            stop->repaint();
        });
    }
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("chbx_ServiceMode"))) {
        connect(box, &QCheckBox::clicked, this, [this, &c] {
            run([&c] {
                const bool on = c.values.checked(QStringLiteral("chbx_ServiceMode"));
                c.values.setEnabled(QStringLiteral("ed_MACAddr"), on);
                c.values.setEnabled(QStringLiteral("lb_MACAddr"), on);
            });
        });
    }
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("chbx_ShowPasswords"))) {
        connect(box, &QCheckBox::clicked, this, [this, box] {
            for (const char* name : {"ed_OP_PASS_1", "ed_OP_NEWPASS_1"})
                if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
                    e->setEchoMode(box->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
        });
    }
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
    controls_.publish(shared_->context.values);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tfm_Quillon::run(const std::function<void()>& op)
{
    std::shared_ptr<TShared> keep = shared_; // lives on if the window frees the tool meanwhile
    TQuillonContext& c = keep->context;
    if (c.state.busy)
        return; // one operation at a time
    c.state.busy = true;
    QPointer<Tfm_Quillon> self(this);
    controls_.collect(c.values);
    try {
        op();
    } catch (const std::exception& e) {
        c.messages.alert(QString::fromUtf8(e.what()));
    }
    c.state.busy = false;
    if (!self || !c.host.toolAlive || !c.host.toolAlive())
        return; // the window has freed the tool: nothing of the form is touched
    controls_.publish(c.values);
}
