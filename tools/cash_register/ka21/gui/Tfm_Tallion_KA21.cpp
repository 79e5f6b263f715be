#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include "shell/Tdm.h"
#include "shell/TTilset_GlobalSettings.h"
#include "shell/gui/TToolTree.h"
#include "support/TProgramFormats.h"
#include "tools/cash_register/ka21/TKA21PageTable.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tool's message sink: boxes through the data module's utility component,
// the status text into panel 1 of the status bar.
class TKA21Messages : public TToolMessages {
public:
    TKA21Messages(const TFDMisc* misc, QLabel* panel) : TToolMessages(misc), panel_(panel) {}
    void statusText(const QString& text) override
    {
        if (panel_)
            panel_->setText(text);
    }

private:
    QPointer<QLabel> panel_;
};

} // namespace

Tfm_Tallion_KA21::Tfm_Tallion_KA21(const TDeviceToolContext& c) : QWidget(c.page)
{
    setObjectName(QStringLiteral("fm_Tallion_KA21"));
    setWindowTitle(QStringLiteral("Tallion - KA21"));

    jtrv_KA21 = new QTreeWidget(this);
    jtrv_KA21->setObjectName(QStringLiteral("jtrv_KA21"));
    jtrv_KA21->setHeaderHidden(true);
    jtrv_KA21->setFixedWidth(260);
    jvpl_Root_KA21 = new QStackedWidget(this);
    jvpl_Root_KA21->setObjectName(QStringLiteral("jvpl_Root_KA21"));
    sbMessages = new QStatusBar(this);
    sbMessages->setObjectName(QStringLiteral("sbMessages"));
    sbMessages->setSizeGripEnabled(false);
    sbStatus = new QLabel(QStringLiteral("Статус:  "), sbMessages);
    sbStatus->setFixedWidth(260);
    sbMessage = new QLabel(sbMessages);
    sbMessage->setObjectName(QStringLiteral("sbMessage"));
    sbMessages->addWidget(sbStatus);
    sbMessages->addWidget(sbMessage, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(jtrv_KA21);
    row->addWidget(jvpl_Root_KA21, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(row, 1);
    outer->addWidget(sbMessages);

    messages_ = std::make_unique<TKA21Messages>(&c.dm.misc_(), sbMessage);
    context_ = std::make_unique<TKA21Context>(c.dm, *messages_);
    build_Pages();
    build_Tree();
    FormCreate();
    connect(jvpl_Root_KA21, &QStackedWidget::currentChanged, this, [this] { jvpl_Root_KA21Change(); });
}

Tfm_Tallion_KA21::~Tfm_Tallion_KA21() = default;

void Tfm_Tallion_KA21::build_Pages()
{
    for (const TKA21PageRow& row : ka21Pages()) {
        TKA21Page* p = nullptr;
        for (const TKA21PageMaker& maker : ka21PageMakers())
            if (qstrcmp(maker.name, row.name) == 0)
                p = maker.make(*this);
        if (!p)
            p = new TKA21Page(*this);
        p->setObjectName(QLatin1String(row.name));
        jvpl_Root_KA21->addWidget(p);
        pages_.insert(p->objectName().toLower(), p);
    }
}

void Tfm_Tallion_KA21::build_Tree()
{
    build_ToolTree(jtrv_KA21, ka21TopNodes(), ka21Pages());
    connect(jtrv_KA21, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            show_Page(item->data(0, Qt::UserRole).toString());
    });
}

void Tfm_Tallion_KA21::setFormats()
{
    TProgramFormats::put_InForce(TProgramFormats::device());
}

void Tfm_Tallion_KA21::FormCreate()
{
    context_->state.AppCase = ka21_ac_Plugin;
    context_->state.pageListCahnged = false;
    setFormats();
    if (QWidget* sim = findChild<QWidget*>(QStringLiteral("grbx_SIMCards_GrB")))
        sim->hide();
}

void Tfm_Tallion_KA21::apply_Settings(const TTilset_GlobalSettings& settings)
{
    context_->state.flags = settings.Tallion;
    set_useButtonsForReading(settings.Tallion.useButtonsForReading);
}

void Tfm_Tallion_KA21::set_useButtonsForReading(bool Value)
{
    context_->state.useButtonsForReading = Value;
    for (const QString& name : ka21ReadButtons())
        if (QWidget* button = findChild<QWidget*>(name))
            button->setVisible(Value);
}

void Tfm_Tallion_KA21::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void Tfm_Tallion_KA21::FormShow()
{
    try {
        TKA21State& s = context_->state;
        s.NewDevice = context_->isNewDeviceModel();
        setFormats();
        s.MaxCharCliche = 42;
        s.Working = false;
        for (TKA21Page* p : std::as_const(pages_))
            p->formShow();
        jtrv_KA21->expandAll();
        changing_ = true; // showing the first page reads nothing
        show_Page(kKA21FirstPage);
        changing_ = false;
    } catch (const std::exception& e) {
        messages_->exceptionIn(QStringLiteral("FormShow"), QString::fromUtf8(e.what()));
    }
}

QString Tfm_Tallion_KA21::activePage() const
{
    QWidget* w = jvpl_Root_KA21->currentWidget();
    return w ? w->objectName() : QString();
}

void Tfm_Tallion_KA21::show_Page(const QString& name)
{
    if (TKA21Page* p = page(name))
        jvpl_Root_KA21->setCurrentWidget(p);
}

void Tfm_Tallion_KA21::jvpl_Root_KA21Change()
{
    if (changing_ || busy_)
        return;
    if (context_->dm.check_ForServiceFW())
        return; // every page may be shown; nothing is read automatically
    const QString name = activePage();
    if (ka21ServiceOnlyPage(name) || context_->rowModelShowsEmptyPages()) {
        changing_ = true;
        show_Page(kKA21NonePage);
        changing_ = false;
        return;
    }
    data_Refresh(false);
}

void Tfm_Tallion_KA21::data_Refresh(bool f5pressed)
{
    if (busy_ || context_->dm.check_ForServiceFW())
        return;
    TKA21State& s = context_->state;
    s.pageListCahnged = false;
    const QString name = activePage();
    if (ka21RefreshReads(name, f5pressed, s.flags))
        if (TKA21Page* p = page(name))
            run(QStringLiteral("data_Refresh"), [p] { p->read(); });
    s.pageListCahnged = true;
}

void Tfm_Tallion_KA21::run(const QString& handler, const std::function<void()>& op)
{
    if (busy_)
        return; // one operation at a time
    QPointer<Tfm_Tallion_KA21> alive(this);
    busy_ = true;
    OpraviControlite(false);
    try {
        op();
    } catch (const std::exception& e) {
        if (alive)
            messages_->exceptionIn(handler, QString::fromUtf8(e.what()));
    }
    if (!alive)
        return;
    busy_ = false;
    OpraviControlite(true);
}

void Tfm_Tallion_KA21::OpraviControlite(bool Value)
{
    const QString name = activePage();
    TKA21Page* p = page(name);
    if (!p)
        return;
    for (const QString& control : ka21ControlsOf(name))
        if (QWidget* w = p->findChild<QWidget*>(control))
            w->setEnabled(Value);
    p->controlsSwitched(Value);
    update();
}

void Tfm_Tallion_KA21::showInfo(const QString& Msg)
{
    context_->access.showInfo(Msg);
    raise();
    update();
}
