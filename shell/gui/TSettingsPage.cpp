#include "shell/gui/TSettingsPage.h"

#include "shell/gui/NamedWidget.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TPageStack.h"
#include "shell/gui/TScriptSettingsPage.h"
#include "support/NumberRefusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {

struct TTreeNode {
    const char* caption;
    int level;
    const char* pageName;
};

// clang-format off
const TTreeNode kTree[] = {
    {"Обща информация",                       0, "jvpg_UserInfo"},
    {"Компютър",                              1, "jvpg_UserInfo"},
    {"Новини",                                1, "jvpg_News"},
    {"Настройки на програмата",               0, "jvpg_None"},
    {"Общо",                                  1, "jvpg_AppSett"},
    {"Скрипт машина",                         1, "jvpg_ScryptEngine"},
    {"Лог машина",                            1, "jvpg_LogEngine"},
    {"Quillon",                               1, "jvpg_None"},
    {"Автоматично обновяване",                2, "jvpg_A_AutoRefresh"},
    {"Tallion",                               1, "jvpg_None"},
    {"Автоматично обновяване",                2, "jvpg_O_Tallion_AutoRefresh"},
    {"Артикули - стойности по подразбиране",  2, "jvpg_O_Tallion_DefItems"},
    {"Tallion - Х устройства",                1, "jvpg_None"},
    {"Автоматично обновяване",                2, "jvpg_X_Tallion_AutoRefresh"},
    {"Артикули - стойности по подразбиране",  2, "jvpg_X_Tallion_DefItems"},
};
// clang-format on

constexpr int kPageRole = Qt::UserRole;

QString boxCaption(const TToolBoxRow& r)
{
    if (*r.pageName == 0)
        return QStringLiteral("Видимост на бутони от тип \"Прочети\"");
    return QStringLiteral("Автоматично опресняване в страница \"%1\"").arg(QString::fromUtf8(r.pageName));
}

std::array<std::span<const TToolBoxRow>, 3> allBoxGroups()
{
    return {toolSettingsRows::quillonBoxes(), toolSettingsRows::tallionBoxes(), toolSettingsRows::xTallionBoxes()};
}

std::array<std::span<const TItemDefaultRow>, 2> allItemDefaults()
{
    return {toolSettingsRows::tallionItemDefaults(), toolSettingsRows::xTallionItemDefaults()};
}

} // namespace

TSettingsPage::TSettingsPage(QWidget* parent)
    : QWidget(parent), jtrv_Settings(named<QTreeWidget>("jtrv_Settings")),
      jvpl_AppSettings(named<TPageStack>("jvpl_AppSettings"))
{
    jvpl_AppSettings->addWidget(userInfoPage());
    jvpl_AppSettings->addWidget(page("jvpg_News"));
    jvpl_AppSettings->addWidget(page("jvpg_None"));
    jvpl_AppSettings->addWidget(generalPage());
    scriptPage = new TScriptSettingsPage;
    scriptPage->setObjectName(QStringLiteral("jvpg_ScryptEngine"));
    jvpl_AppSettings->addWidget(scriptPage);
    logPage = new TLogSettingsPage;
    logPage->setObjectName(QStringLiteral("jvpg_LogEngine"));
    jvpl_AppSettings->addWidget(logPage);
    jvpl_AppSettings->addWidget(toolBoxesPage("jvpg_A_AutoRefresh", {toolSettingsRows::quillonBoxes()}));
    jvpl_AppSettings->addWidget(toolBoxesPage("jvpg_O_Tallion_AutoRefresh", {toolSettingsRows::tallionBoxes()}));
    jvpl_AppSettings->addWidget(itemDefaultsPage("jvpg_O_Tallion_DefItems", toolSettingsRows::tallionItemDefaults()));
    jvpl_AppSettings->addWidget(toolBoxesPage("jvpg_X_Tallion_AutoRefresh", {toolSettingsRows::xTallionBoxes()}));
    jvpl_AppSettings->addWidget(itemDefaultsPage("jvpg_X_Tallion_DefItems", toolSettingsRows::xTallionItemDefaults()));
    buildTree();

    // the tree starts as wide as its longest node; the pages take the rest
    jtrv_Settings->header()->setStretchLastSection(false);
    jtrv_Settings->resizeColumnToContents(0);
    const int treeWidth = jtrv_Settings->columnWidth(0) + 2 * jtrv_Settings->frameWidth() +
                          jtrv_Settings->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    jtrv_Settings->header()->setStretchLastSection(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(jtrv_Settings);
    splitter->addWidget(jvpl_AppSettings);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({treeWidth, 1000});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
}

QWidget* TSettingsPage::page(const char* name)
{
    return named<QWidget>(name);
}

QWidget* TSettingsPage::userInfoPage()
{
    QWidget* p = page("jvpg_UserInfo");
    mem_PCInfo = named<QPlainTextEdit>("mem_PCInfo");
    mem_PCInfo->setReadOnly(true);
    // the values stand in a column after keys padded with spaces
    mem_PCInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mem_PCInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Операционна система и работна среда:")));
    layout->addWidget(mem_PCInfo);
    return p;
}

QWidget* TSettingsPage::generalPage()
{
    QWidget* p = page("jvpg_AppSett");
    cbx_StartPageAfterFDConnect = named<QComboBox>("cbx_StartPageAfterFDConnect");
    cbx_StartPageAfterFDConnect->addItems(
        {QStringLiteral("Връзка с устройството"), QStringLiteral("Настройка на устройството"),
         QStringLiteral("Изпълняване на скрипт"), QStringLiteral("Статус на устройството")});
    ed_ExportFolder = named<QLineEdit>("ed_ExportFolder");
    btn_ExportFolder = named<QPushButton>("btn_ExportFolder", QStringLiteral("..."));
    btn_ExportFolder->setToolTip(QStringLiteral("Избор на папка по подразбиране при експорт"));
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Стартова страница след успешна връзка:")));
    layout->addWidget(cbx_StartPageAfterFDConnect);
    layout->addWidget(new QLabel(QStringLiteral("Папка по подразбиране за експорт и импорт на данни:")));
    auto* folder = new QHBoxLayout;
    folder->addWidget(ed_ExportFolder, 1);
    folder->addWidget(btn_ExportFolder);
    layout->addLayout(folder);
    layout->addStretch(1);
    return p;
}

QWidget* TSettingsPage::toolBoxesPage(const char* name, std::initializer_list<std::span<const TToolBoxRow>> groups)
{
    QWidget* p = page(name);
    auto* layout = new QVBoxLayout(p);
    for (const auto& rows : groups)
        for (const TToolBoxRow& r : rows)
            layout->addWidget(named<QCheckBox>(r.objectName, boxCaption(r)));
    layout->addStretch(1);
    return p;
}

QWidget* TSettingsPage::itemDefaultsPage(const char* name, std::span<const TItemDefaultRow> rows)
{
    QWidget* p = page(name);
    auto* layout = new QVBoxLayout(p);
    auto* form = new QFormLayout;
    for (const TItemDefaultRow& r : rows)
        form->addRow(QString::fromUtf8(r.caption), named<QLineEdit>(r.objectName));
    layout->addLayout(form);
    auto* note = new QLabel(
        QStringLiteral("Промените влизат в сила след нова връзка с фиск. устройство или след рестарт на програмата."));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    return p;
}

void TSettingsPage::buildTree()
{
    jtrv_Settings->setHeaderHidden(true);
    QTreeWidgetItem* parents[3] = {};
    for (const TTreeNode& n : kTree) {
        auto* item = n.level == 0 ? new QTreeWidgetItem(jtrv_Settings) : new QTreeWidgetItem(parents[n.level - 1]);
        item->setText(0, QString::fromUtf8(n.caption));
        item->setData(0, kPageRole, QString::fromLatin1(n.pageName));
        parents[n.level] = item;
    }
    jtrv_Settings->expandAll();
    connect(jtrv_Settings, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        if (auto* w =
                jvpl_AppSettings->findChild<QWidget*>(item->data(0, kPageRole).toString(), Qt::FindDirectChildrenOnly))
            jvpl_AppSettings->setCurrentWidget(w);
    });
}

void TSettingsPage::show_Page(const QString& pageName)
{
    if (auto* w = jvpl_AppSettings->findChild<QWidget*>(pageName, Qt::FindDirectChildrenOnly))
        jvpl_AppSettings->setCurrentWidget(w);
    for (QTreeWidgetItemIterator it(jtrv_Settings); *it; ++it)
        if ((*it)->data(0, kPageRole).toString() == pageName && (*it)->parent()) {
            const QSignalBlocker block(jtrv_Settings);
            jtrv_Settings->setCurrentItem(*it);
            break;
        }
}

QString TSettingsPage::currentPageName() const
{
    return jvpl_AppSettings->currentWidget() ? jvpl_AppSettings->currentWidget()->objectName() : QString();
}

QCheckBox* TSettingsPage::toolBox(const char* objectName) const
{
    return jvpl_AppSettings->findChild<QCheckBox*>(QLatin1String(objectName));
}

QLineEdit* TSettingsPage::itemEdit(const char* objectName) const
{
    return jvpl_AppSettings->findChild<QLineEdit*>(QLatin1String(objectName));
}

void TSettingsPage::set_ToolsFromSettings(const TTallionSett& t)
{
    for (const auto& rows : allBoxGroups())
        for (const TToolBoxRow& r : rows)
            toolBox(r.objectName)->setChecked(r.alwaysChecked || t.*r.field);
    for (const auto& rows : allItemDefaults())
        for (const TItemDefaultRow& r : rows)
            itemEdit(r.objectName)->setText(QString::number(t.*r.field));
}

bool TSettingsPage::set_ToolsToSettings(TTallionSett& t, QString& error) const
{
    for (const auto& rows : allBoxGroups())
        for (const TToolBoxRow& r : rows)
            t.*r.field = toolBox(r.objectName)->isChecked();
    for (const auto& rows : allItemDefaults())
        for (const TItemDefaultRow& r : rows) {
            const QString text = itemEdit(r.objectName)->text();
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            if (!ok) {
                QString caption = QString::fromUtf8(r.caption);
                if (caption.endsWith(u':'))
                    caption.chop(1);
                error = numtext::notAnInteger(caption, text);
                return false;
            }
            t.*r.field = value;
        }
    return true;
}
