#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include "shell/Tdm.h"
#include "shell/TTilset_GlobalSettings.h"
#include "shell/gui/TToolTree.h"
#include "support/TProgramFormats.h"
#include "tools/cash_register/CrServiceFirmware.h"
#include "tools/cash_register/ka21/TKA21PageTable.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include "tools/common/gui/TToolStatusMessages.h"

#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

std::shared_ptr<TKA21Context> makeContext(const TDeviceToolContext& c)
{
    return std::make_shared<TKA21Context>(c.dm, std::make_unique<TToolStatusMessages>(&c.dm.misc_()));
}

TToolFrameNames frameNames()
{
    return {QStringLiteral("fm_Tallion_KA21"), QStringLiteral("jtrv_KA21"), QStringLiteral("jvpl_Root_KA21"), QString(),
            QStringLiteral("sbMessages"),      QStringLiteral("sbMessage"), QStringLiteral("Статус:  ")};
}

} // namespace

Tfm_Tallion_KA21::Tfm_Tallion_KA21(const TDeviceToolContext& c) : Tfm_Tallion_KA21(c, makeContext(c)) {}

Tfm_Tallion_KA21::Tfm_Tallion_KA21(const TDeviceToolContext& c, std::shared_ptr<TKA21Context> shared)
    : TToolFrame(c.page, frameNames(), shared), context_(std::move(shared))
{
    setWindowTitle(QStringLiteral("Tallion - KA21"));
    jtrv_KA21 = tree();
    jvpl_Root_KA21 = stack();
    sbMessages = statusBar();
    sbMessage = statusPanel();
    static_cast<TToolStatusMessages&>(*context_->TToolShared::messages).setPanel(sbMessage);
    build_Pages();
    buildTree(ka21TopNodes(), ka21Pages());
    FormCreate();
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
        // the device writes the dates with a two-digit year
        for (QDateEdit* date : p->findChildren<QDateEdit*>())
            date->setDateRange(TKA21Access::firstTwoDigitYearDate(), TKA21Access::lastTwoDigitYearDate());
        addPage(p, QLatin1String(row.name));
    }
}

TKA21Page* Tfm_Tallion_KA21::page(const QString& name) const
{
    return dynamic_cast<TKA21Page*>(pageWidget(name));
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
}

void Tfm_Tallion_KA21::apply_Settings(const TTilset_GlobalSettings& settings)
{
    context_->state.flags = settings.Tallion;
    set_useButtonsForReading(settings.Tallion.useButtonsForReading);
}

void Tfm_Tallion_KA21::set_useButtonsForReading(bool Value)
{
    context_->state.useButtonsForReading = Value;
    for (const TKA21PageRow& row : ka21Pages())
        if (TKA21Page* p = page(QLatin1String(row.name)); p && p->readButton())
            p->readButton()->setVisible(Value);
}

void Tfm_Tallion_KA21::firstShown()
{
    try {
        TKA21State& s = context_->state;
        s.NewDevice = context_->isNewDeviceModel();
        setFormats();
        s.MaxCharCliche = 42;
        s.Working = false;
        for (const TKA21PageRow& row : ka21Pages())
            if (TKA21Page* p = page(QLatin1String(row.name)))
                p->formShow();
        jtrv_KA21->expandAll();
        show_Page(kKA21FirstPage); // showing the first page reads nothing
    } catch (const std::exception& e) {
        messages().exceptionIn(QStringLiteral("FormShow"), QString::fromUtf8(e.what()));
    }
}

void Tfm_Tallion_KA21::pageChanged()
{
    // The service question, then the page's own refresh (which asks it once more before
    // its reading), all one operation; refused while another runs, nothing sent then.
    if (!mayRun()) {
        // Refused: nothing is sent, the page shows as after a question the device did not answer.
        if (pageShowsEmpty())
            show_PageInPlace(kKA21NonePage);
        return;
    }
    bool emptyPage = false;
    const bool ran = run(QStringLiteral("data_Refresh"), [this, &emptyPage] {
        if (crServiceFirmware(context_->access.session()))
            return; // every page may be shown; nothing is read automatically
        emptyPage = pageShowsEmpty();
        if (!emptyPage)
            refresh(false);
    });
    if (ran && emptyPage) // not once the window has let the tool go meanwhile
        show_PageInPlace(kKA21NonePage);
}

bool Tfm_Tallion_KA21::pageShowsEmpty() const
{
    return ka21ServiceOnlyPage(activePage()) || context_->rowModelShowsEmptyPages();
}

void Tfm_Tallion_KA21::data_Refresh(bool f5pressed)
{
    run(QStringLiteral("data_Refresh"), [this, f5pressed] { refresh(f5pressed); });
}

void Tfm_Tallion_KA21::refresh(bool f5pressed)
{
    if (crServiceFirmware(context_->access.session()))
        return;
    TKA21State& s = context_->state;
    s.pageListCahnged = false;
    const auto refreshed = qScopeGuard([&s] { s.pageListCahnged = true; });
    const QString name = activePage();
    if (ka21RefreshReads(name, f5pressed, s.flags))
        if (TKA21Page* p = page(name))
            p->read();
}

void Tfm_Tallion_KA21::controlsSwitched(bool enabled)
{
    if (!enabled)
        context_->access.beginOperation();
    OpraviControlite(enabled);
    if (enabled)
        context_->access.endOperation();
}

void Tfm_Tallion_KA21::OpraviControlite(bool Value)
{
    const QString name = activePage();
    TKA21Page* p = page(name);
    if (!p)
        return;
    for (QWidget* w : p->actionControls())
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
