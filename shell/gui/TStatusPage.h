#pragma once
// The status-bit page: eight group boxes " Статус байт [n] " of eight check boxes
// "chbx_S<byte>_<bit>" in a scroll box. The boxes only show the bits; the user
// does not change them. The groups stand in two columns where the page is wide
// enough for two of its widest group, otherwise in one, so no text is cut.
#include <QWidget>
#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QScrollArea;
class TLowLevel;

class TStatusPage : public QWidget {
    Q_OBJECT
public:
    explicit TStatusPage(QWidget* parent = nullptr);

    // Captions and weights from the bound description: bits of bytes in use get
    // their texts, error bits (end-user level) bold, the rest "Не се използва";
    // the groups of bytes 6 and 7 only for the TAB-framed packet format.
    void fill_StatusBytesPage(const TLowLevel& lowLevel);
    bool set_StatusBit(int byteIndex, int bitIndex, bool checked);

    QCheckBox* box(int byteIndex, int bitIndex) const;
    QGroupBox* group(int byteIndex) const { return fGroups[byteIndex & 7]; }
    QScrollArea* scrlbx_Statuses;
    int columnCount() const { return fColumns; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrange_Groups();
    void place_Groups(int columns);

    QGridLayout* fGrid = nullptr;
    int fColumns = 0;
    std::array<QGroupBox*, 8> fGroups{};
    std::array<std::array<QCheckBox*, 8>, 8> fBoxes{};
};
