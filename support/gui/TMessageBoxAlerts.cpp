/*
 * Turns a request into a modal QMessageBox and the button pressed into an answer code. show() has
 * build() make the box, runs it and translates its result; icons go through a small table. Without
 * a QApplication it returns the request's default button before a widget is made.
 */
#include "support/gui/TMessageBoxAlerts.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

namespace {

struct IconRow {
    TBoxIcon icon;
    QMessageBox::Icon qtIcon;
};

constexpr IconRow iconRows[] = {
    {TBoxIcon::None, QMessageBox::NoIcon},       {TBoxIcon::Information, QMessageBox::Information},
    {TBoxIcon::Question, QMessageBox::Question}, {TBoxIcon::Warning, QMessageBox::Warning},
    {TBoxIcon::Critical, QMessageBox::Critical},
};

QMessageBox::Icon qtIconOf(TBoxIcon icon)
{
    for (const IconRow& row : iconRows) {
        if (row.icon == icon)
            return row.qtIcon;
    }
    return QMessageBox::NoIcon;
}

int answerOf(int qtButton)
{
    switch (qtButton) {
    case QMessageBox::Yes:
        return idYes;
    case QMessageBox::No:
        return idNo;
    default:
        return idOk;
    }
}

} // namespace

QMessageBox* TMessageBoxAlerts::build(const TMessageBoxRequest& request)
{
    QWidget* owner = qobject_cast<QWidget*>(request.owner.data());
    // With no widget as owner the active window becomes the parent; that may be null, and the box
    // then has none.
    auto* box = new QMessageBox(owner ? owner : QApplication::activeWindow());
    // Texts carry device data and file names; "<" in them is never markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    box->setIcon(qtIconOf(request.icon));
    if (!request.platformInformation)
        box->setWindowTitle(request.caption);
    if (request.buttons == TBoxButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(request.defaultButton == idYes ? QMessageBox::Yes : QMessageBox::No);
        // Escape and closing the window count as No, so leaving the question is not taken for a
        // Yes.
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    if (request.topmost)
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

int TMessageBoxAlerts::show(const TMessageBoxRequest& request)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return request.defaultButton; // no window system to ask
    // Deleted on return rather than with its parent, so boxes do not pile up under a long-lived
    // window.
    const std::unique_ptr<QMessageBox> box(build(request));
    return answerOf(box->exec());
}
