#include "shell/gui/TStatusPage.h"

#include "core/model/TLowLevel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kUnused = QStringLiteral("Не се използва");

QString statusBitBoxName(int byteIndex, int bitIndex)
{
    return QStringLiteral("chbx_S%1_%2").arg(byteIndex).arg(bitIndex);
}
} // namespace

TStatusPage::TStatusPage(QWidget* parent) : QWidget(parent), scrlbx_Statuses(new QScrollArea(this))
{
    scrlbx_Statuses->setObjectName(QStringLiteral("scrlbx_Statuses"));
    scrlbx_Statuses->setWidgetResizable(true);
    auto* inner = new QWidget;
    fGrid = new QGridLayout(inner);
    for (int byte = 0; byte < 8; ++byte) {
        auto* group = new QGroupBox(QStringLiteral(" Статус байт [%1] ").arg(byte), inner);
        group->setObjectName(QStringLiteral("grbx_S%1").arg(byte));
        auto* column = new QVBoxLayout(group);
        for (int bit = 0; bit < 8; ++bit) {
            auto* box = new QCheckBox(kUnused, group);
            box->setObjectName(statusBitBoxName(byte, bit));
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setFocusPolicy(Qt::NoFocus);
            column->addWidget(box);
            fBoxes[byte][bit] = box;
        }
        fGroups[byte] = group;
    }
    scrlbx_Statuses->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrlbx_Statuses);
    // One column until the page is shown: the groups are measured for the columns
    // only then, at the page's own width, not while the window is built.
    place_Groups(1);
}

void TStatusPage::place_Groups(int columns)
{
    fColumns = columns;
    for (QGroupBox* group : fGroups)
        fGrid->removeWidget(group);
    for (int byte = 0; byte < 8; ++byte)
        fGrid->addWidget(fGroups[byte], byte / columns, byte % columns);
}

void TStatusPage::arrange_Groups()
{
    int widest = 0;
    for (QGroupBox* group : fGroups)
        widest = std::max(widest, group->sizeHint().width());
    const QMargins margins = fGrid->contentsMargins();
    // the vertical scroll bar is counted as shown: one column always needs it
    const int room = scrlbx_Statuses->width() - 2 * scrlbx_Statuses->frameWidth() -
                     scrlbx_Statuses->verticalScrollBar()->sizeHint().width() - margins.left() - margins.right();
    const int columns = room >= 2 * widest + fGrid->horizontalSpacing() ? 2 : 1;
    if (columns != fColumns)
        place_Groups(columns);
}

void TStatusPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible()) // a hidden page is arranged when it is shown
        arrange_Groups();
}

void TStatusPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrange_Groups();
}

QCheckBox* TStatusPage::box(int byteIndex, int bitIndex) const
{
    if (byteIndex < 0 || byteIndex > 7 || bitIndex < 0 || bitIndex > 7)
        return nullptr;
    return fBoxes[byteIndex][bitIndex];
}

void TStatusPage::fill_StatusBytesPage(const TLowLevel& lowLevel)
{
    for (auto& byte : fBoxes)
        for (QCheckBox* box : byte)
            box->setText(kUnused);
    const int inUse = std::min(8, lowLevel.statusBytes().ByteCountInUse());
    for (int byte = 0; byte < inUse; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            QCheckBox* b = fBoxes[byte][bit];
            b->setText(lowLevel.get_sBytesDescription(byte, bit, 0));
            QFont f = b->font();
            f.setBold(lowLevel.get_sBytesCheckingFor(byte, bit, ccEndUser));
            b->setFont(f);
        }
    const bool tabFramed = lowLevel.ProtocolType() == protocol_Type2;
    fGroups[6]->setVisible(tabFramed);
    fGroups[7]->setVisible(tabFramed);
    fColumns = 0; // the texts changed: the widest group may be another
    arrange_Groups();
}

bool TStatusPage::set_StatusBit(int byteIndex, int bitIndex, bool checked)
{
    QCheckBox* b = box(byteIndex, bitIndex);
    if (!b)
        return false;
    if (b->isChecked() != checked) // every answer sets all 64: most are as they were
        b->setChecked(checked);
    return true;
}
