/*
 * Gives the tool's pages their shared plumbing: button clicks and direct calls are handed to the
 * tool's run(), table signals refresh a page's controls, and the CSV helpers ask for file names.
 * The pages hold a reference to the tool, which must outlive them.
 */
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/ka21/TKA21Context.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMenu>

TKA21Page::TKA21Page(Tfm_Tallion_KA21& tool) : tool_(tool) {}

TKA21Context& TKA21Page::context() const
{
    return tool_.context();
}

void TKA21Page::onClick(QAbstractButton* button, const QString& handler, std::function<void()> op)
{
    // The lambda owns copies of the name and the operation, as it outlives this call. With the
    // page as context, the connection ends when the page is destroyed.
    connect(button, &QAbstractButton::clicked, this, [this, handler, op = std::move(op)] { tool_.run(handler, op); });
}

bool TKA21Page::run(const QString& handler, std::function<void()> op)
{
    return tool_.run(handler, std::move(op));
}

void TKA21Page::followRows(TRecordTable& table, std::function<void()> controls)
{
    // Working is looked at when a signal comes, not when the page connects.
    const auto follow = [this, controls = std::move(controls)] {
        if (!context().state.Working)
            controls();
    };
    connect(&table, &TRecordTable::rowsInserted, this, follow);
    connect(&table, &TRecordTable::rowsRemoved, this, follow);
    // A model reset sends neither of the two row signals above, so it is followed separately.
    connect(&table, &TRecordTable::modelReset, this, follow);
}

QAction* TKA21Page::addMenuEntry(QMenu* menu, const QString& text, const QString& name)
{
    QAction* entry = menu->addAction(text);
    entry->setObjectName(name);
    return entry;
}

QString TKA21Page::csvToImport(const TRecordTable& table)
{
    // An empty table skips the question. A refusal returns the same empty string as a cancelled
    // file dialog, so callers need one check.
    if (table.rowCount() > 0 &&
        !context().messages.question(QStringLiteral("Имортът на данни ще изтрие текущата таблица."), true,
                                     crcaption::areYouSure))
        return {};
    return QFileDialog::getOpenFileName(this, QString(), QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
}

QString TKA21Page::csvToExport()
{
    return QFileDialog::getSaveFileName(this, QString(), QStringLiteral(".csv"), QStringLiteral("csv (*.csv)"));
}
