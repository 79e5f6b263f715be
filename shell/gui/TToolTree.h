#pragma once
// The page tree of an embedded configuration tool, built from its page table: one
// top node per caption of `topNodes`, under it a node for every row whose parent is
// that caption, each node holding its page's name (Qt::UserRole). A top node shows
// the row of its own caption that has no parent, else its first child's page.
//
// Row: any page row with `name` (const char*), `node` and `parent` (const char16_t*,
// nullptr for none).
#include <QIcon>
#include <QString>
#include <QStyle>
#include <QTreeWidget>

#include <span>

template <class Row>
void build_ToolTree(QTreeWidget* tree, std::span<const char16_t* const> topNodes, std::span<const Row> rows)
{
    const QIcon parentIcon = tree->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon leafIcon = tree->style()->standardIcon(QStyle::SP_FileIcon);
    for (const char16_t* top : topNodes) {
        const QString caption = QString::fromUtf16(top);
        auto* item = new QTreeWidgetItem(tree, QStringList{caption});
        QString own;
        for (const Row& row : rows) {
            if (!row.node)
                continue;
            if (!row.parent && caption == QString::fromUtf16(row.node))
                own = QLatin1String(row.name);
            if (row.parent && caption == QString::fromUtf16(row.parent)) {
                auto* child = new QTreeWidgetItem(item, QStringList{QString::fromUtf16(row.node)});
                child->setData(0, Qt::UserRole, QLatin1String(row.name));
                child->setIcon(0, leafIcon);
            }
        }
        if (own.isEmpty() && item->childCount() > 0)
            own = item->child(0)->data(0, Qt::UserRole).toString();
        item->setData(0, Qt::UserRole, own);
        item->setIcon(0, item->childCount() > 0 ? parentIcon : leafIcon);
    }
}
