#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/cash_register/kb32/gui/TKB32Files.h"

#include "shell/Tdm.h"
#include "tools/cash_register/TLineBatcher.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/common/gui/TToolGauge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

// Passwords in a grid: shown as "*", typed unseen.
class TSecretDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setEchoMode(QLineEdit::Password);
            line->setMaxLength(8);
        }
        return editor;
    }
};

// A text column taking no more characters than the device's field holds.
class TLengthDelegate : public QStyledItemDelegate {
public:
    TLengthDelegate(int maxLength, QObject* parent) : QStyledItemDelegate(parent), maxLength_(maxLength) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(maxLength_);
        return editor;
    }
    int maxLength() const { return maxLength_; }

private:
    int maxLength_;
};

// The columns as wide as their titles and widest values; a limited text column as wide
// as the text its field holds.
void fitColumns(QTableWidget* t)
{
    t->horizontalHeader()->setResizeContentsPrecision(200);
    t->resizeColumnsToContents();
    for (int c = 0; c < t->columnCount(); ++c)
        if (const auto* limited = dynamic_cast<const TLengthDelegate*>(t->itemDelegateForColumn(c))) {
            const int width = t->fontMetrics().averageCharWidth() * limited->maxLength() + 12;
            t->setColumnWidth(c, std::max(t->columnWidth(c), width));
        }
}

void setRows(QTableWidget* t, const QList<QStringList>& rows, const QList<int>& readOnly)
{
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(c < rows[r].size() ? rows[r][c] : QString());
            if (readOnly.contains(c))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            t->setItem(r, c, item);
        }
    fitColumns(t);
    // After a read the grid stands on its first row, scrolled to the top.
    if (t->rowCount() > 0) {
        t->setCurrentCell(0, 0);
        t->scrollToTop();
    }
}

QString cell(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* item = t->item(r, c);
    return item ? item->text() : QString();
}

// An operator's counter as the grid shows it: the counts as whole numbers, the amounts
// (every second counter, from the sales on) with two decimals; a value that is no
// number stays as the device sent it.
QString counterText(std::size_t counter, const QString& value)
{
    try {
        if (counter % 2 == 1)
            return TKB32Page::fixedDecimal(TKB32Page::scaledDown(value, 2), 2);
        return QString::number(TKB32Page::toInt(value));
    } catch (const TKB32Error&) {
        return value;
    }
}

// A payment column picked from its list: the list opens when the column is entered.
void pickFrom(QTableWidget* grid, int column, const QStringList& items)
{
    grid->setItemDelegateForColumn(column, new TPickListDelegate(items, grid));
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid, column](const QModelIndex& current, const QModelIndex& previous) {
                         if (current.isValid() && current.column() == column && previous.column() != column &&
                             (current.flags() & Qt::ItemIsEditable))
                             grid->edit(current);
                     });
}

int number(const QString& text)
{
    return text.trimmed().toInt();
}

void selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
}

void selectIndex(QComboBox* box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QString text(const QComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

} // namespace

template <typename T>
T* TKB32SettingsPages::get(const char* name) const
{
    T* w = tool_.findChild<T*>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

TKB32SettingsPages::TKB32SettingsPages(TfmKB32& tool, TLongWork& work)
    : QObject(&tool),
      tool_(tool),
      // The tool's runner switches the page's controls around every handler.
      cliche_(tool.device(), nullptr),
      params_(tool.device(), nullptr),
      comms_(tool.device(), nullptr),
      lists_(tool.device(), nullptr),
      singles_(tool.device(), nullptr),
      reports_(tool.device(), nullptr, work),
      logo_(tool.device(), nullptr)
{
    const auto digitsOnly = [this](const char* name) {
        get<QLineEdit>(name)->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), get<QLineEdit>(name)));
    };
    for (const char* name : {"ledLogical", "ledAutoOff", "ledBckLightOff", "ed_ServicePassword", "ledInvoiceStart",
                             "ledInvoiceEnd", "ledGrpDeptNum"})
        digitsOnly(name);
    get<QPlainTextEdit>("mmo_KLEN")->setReadOnly(true);
    const std::pair<const char*, int> lengths[] = {
        {"dbgHeader", TKB32Page::kHeaderLength},         {"dbgFooter", TKB32Page::kHeaderLength},
        {"dbg_MeasureUnits", TKB32Page::kUnitLength},    {"dbgPayments", TKB32Page::kPaymentLength},
        {"dbgOperators", TKB32Page::kOperatorLength},    {"dbgStock", TKB32Page::kStockGroupLength},
        {"dbg_Department", TKB32Page::kDepartmentLength}};
    for (const auto& [grid, length] : lengths)
        get<QTableWidget>(grid)->setItemDelegateForColumn(1, new TLengthDelegate(length, this));
    wireCliche();
    wireFormat();
    wireParams();
    wireComms();
    wireLists();
    wireSingles();
    wireReports();
    wireJournal();
    const std::pair<const char*, void (TKB32SettingsPages::*)()> readers[] = {
        {"jvpg_Sub_01_Clishe", &TKB32SettingsPages::readCliche},
        {"jvpg_Sub_02_Vats", &TKB32SettingsPages::readVATs},
        {"jvpg_Sub_03_Params", &TKB32SettingsPages::readParamsTab},
        {"jvpg_Sub_04_ReceiptFormat", &TKB32SettingsPages::readBONFormat},
        {"jvpg_Sub_24_Communication", &TKB32SettingsPages::readCommunications},
        {"jvpg_Sub_25_MeasureUnits", &TKB32SettingsPages::readMeasures},
        {"jvpg_Sub_22_StockGrp", &TKB32SettingsPages::readStockGrps},
        {"jvpg_Sub_12_Departments", &TKB32SettingsPages::readDepartment},
        {"jvpg_Sub_13_Payments", &TKB32SettingsPages::readPayments},
        {"jvpg_Sub_14_Currency", &TKB32SettingsPages::readCurrency},
        {"jvpg_Sub_15_Operators", &TKB32SettingsPages::readOperator},
        {"jvpg_Sub_16_Keys", &TKB32SettingsPages::readKeys},
        {"jvpg_Sub_17_Corrections", &TKB32SettingsPages::readCorrections},
        {"jvpg_Sub_20_Invoices", &TKB32SettingsPages::readInvoice},
    };
    for (const auto& [page, reader] : readers)
        tool_.set_PageReader(QLatin1String(page), [this, reader = reader] { (this->*reader)(); });
}

void TKB32SettingsPages::formShow(int model)
{
    cliche_.set_Model(model);
    comms_.set_Model(model);
    get<QLineEdit>("ledBT_PinCode")->setText(tool_.dm().settings().Tallion.x_DefaultBluetoothPin);
    for (const char* name : {"dbgHeader", "dbgFooter"}) {
        QList<QStringList> rows;
        for (int i = 1; i <= TKB32Cliche::kLines; ++i)
            rows << QStringList{QString::number(i), QString()};
        setRows(get<QTableWidget>(name), rows, {0});
    }
}

void TKB32SettingsPages::onClick(const char* button, std::function<void()> handler)
{
    // One operation at a time: a click while one runs is refused before it touches anything.
    connect(get<QAbstractButton>(button), &QAbstractButton::clicked, this,
            [this, name = QLatin1String(button) + QStringLiteral("Click"), handler = std::move(handler)] {
                tool_.run(name, handler);
            });
}

QString TKB32SettingsPages::fileToSave(const QString& filter)
{
    return kb32FileToSave(&tool_, nextFileName, QString(), filter);
}

QString TKB32SettingsPages::fileToOpen(const QString& filter)
{
    return kb32FileToOpen(&tool_, nextFileName, QString(), filter);
}

// ---- Header, footer, clock, tax rates ---------------------------------------------

TKB32ClicheValues TKB32SettingsPages::clicheValues() const
{
    TKB32ClicheValues v;
    for (int i = 0; i < TKB32Cliche::kLines; ++i) {
        v.header[i] = cell(get<QTableWidget>("dbgHeader"), i, 1);
        v.footer[i] = cell(get<QTableWidget>("dbgFooter"), i, 1);
    }
    v.date = get<QDateEdit>("dtpDate")->date();
    v.time = get<QTimeEdit>("dtpTime")->time();
    return v;
}

void TKB32SettingsPages::showCliche(const TKB32ClicheValues& v)
{
    for (int i = 0; i < TKB32Cliche::kLines; ++i) {
        get<QTableWidget>("dbgHeader")->item(i, 1)->setText(v.header[i]);
        get<QTableWidget>("dbgFooter")->item(i, 1)->setText(v.footer[i]);
    }
    if (v.date.isValid())
        get<QDateEdit>("dtpDate")->setDate(v.date);
    if (v.time.isValid())
        get<QTimeEdit>("dtpTime")->setTime(v.time);
}

void TKB32SettingsPages::readCliche()
{
    TKB32ClicheValues v = clicheValues();
    cliche_.readCliche(v);
    showCliche(v);
}

void TKB32SettingsPages::readVATs()
{
    TKB32VatValues v;
    try {
        cliche_.readVATs(v);
    } catch (const std::exception& e) {
        tool_.messages().plainMessage(QString::fromUtf8(e.what()));
    }
    for (int g = 0; g < 8; ++g) {
        const QByteArray n = QByteArray::number(g + 1);
        get<QComboBox>(("cbxVAT" + n).constData())->setCurrentIndex(v.allowed[g] ? 1 : 0);
        auto* rate = get<QLineEdit>(("edVAT_" + n).constData());
        rate->setText(v.rates[g]);
        rate->setEnabled(v.rateEnabled[g]);
    }
}

void TKB32SettingsPages::wireCliche()
{
    onClick("btnReadClishe", [this] { readCliche(); });
    onClick("bbtnSetCliche", [this] { cliche_.bbtnSetClicheClick(clicheValues()); });
    onClick("bbtnGetDatePC", [this] {
        get<QDateEdit>("dtpDate")->setDate(QDate::currentDate());
        get<QTimeEdit>("dtpTime")->setTime(QTime::currentTime());
    });
    onClick("bbtnGetDateECR", [this] {
        TKB32ClicheValues v = clicheValues();
        if (cliche_.bbtnGetDateECRClick(v))
            showCliche(v);
    });
    onClick("bbtnSetDateECR", [this] { cliche_.bbtnSetDateECRClick(clicheValues()); });
    onClick("bbtnPrintDiag1", [this] { reports_.bbtnPrintDiag1Click(); });
    onClick("bbtnExportCliche", [this] {
        const QString file = fileToSave(QStringLiteral("txt (*.txt)"));
        if (file.isEmpty())
            return;
        QString error;
        if (TKB32Cliche::exportLines(file, clicheValues(), error))
            tool_.showInfo(TKB32Cliche::exportedText(file));
        else
            tool_.messages().alert(error);
    });
    onClick("bbtnImportCliche", [this] {
        const QString file = fileToOpen(QStringLiteral("txt (*.txt)"));
        if (file.isEmpty())
            return;
        TKB32ClicheValues v = clicheValues();
        QString error;
        if (!TKB32Cliche::importLines(file, v, error))
            tool_.messages().alert(error);
        showCliche(v);
        if (tool_.messages().question(TKB32Cliche::importQuestion(), true, QStringLiteral("Импорт")))
            cliche_.bbtnSetClicheClick(clicheValues());
    });
    onClick("btnReadVATs", [this] { readVATs(); });
    onClick("bbtnSetVAT", [this] {
        TKB32VatValues v;
        for (int g = 0; g < 8; ++g) {
            const QByteArray n = QByteArray::number(g + 1);
            v.allowed[g] = get<QComboBox>(("cbxVAT" + n).constData())->currentIndex() > 0;
            v.rates[g] = get<QLineEdit>(("edVAT_" + n).constData())->text();
        }
        cliche_.bbtnSetVATClick(v);
    });
    for (int g = 1; g <= 8; ++g) {
        const QByteArray n = QByteArray::number(g);
        auto* rate = get<QLineEdit>(("edVAT_" + n).constData());
        connect(get<QComboBox>(("cbxVAT" + n).constData()), &QComboBox::currentIndexChanged, rate,
                [rate](int index) { rate->setEnabled(index > 0); });
    }
}

// ---- Receipt format and logo --------------------------------------------------------

TKB32FormatValues TKB32SettingsPages::formatValues() const
{
    TKB32FormatValues v;
    const auto box = [this](const char* name) { return get<QCheckBox>(name)->isChecked(); };
    v.chbxPrintDuplicate = box("chbxPrintDuplicate");
    v.chbxPrintBarcode = box("chbxPrintBarcode");
    v.chbxPrintCurrency = box("chbxPrintCurrency");
    v.chbxPrintExchange = box("chbxPrintExchange");
    v.chbxPrintLogo = box("chbxPrintLogo");
    v.chbxPrintDoveritel = box("chbxPrintDoveritel");
    v.chbxPrintVAT = box("chbxPrintVAT");
    v.chbxAutoPaperCut = box("chbxAutoPaperCut");
    v.chbxLogoPrint_footer = box("chbxLogoPrint_footer");
    v.cbxPrintContrast = get<QComboBox>("cbxPrintContrast")->currentIndex();
    v.cbxServiceBons = text(get<QComboBox>("cbxServiceBons"));
    v.cbxBarcoreHeight = text(get<QComboBox>("cbxBarcoreHeight"));
    v.cbx_HeaderMinLines = text(get<QComboBox>("cbx_HeaderMinLines"));
    v.cbxFooterEmptyLines = text(get<QComboBox>("cbxFooterEmptyLines"));
    v.cbx_PrintColumns_X = get<QComboBox>("cbx_PrintColumns_X")->currentIndex();
    v.printColumnsCount = get<QComboBox>("cbx_PrintColumns_X")->count();
    v.cbxPaperCuttingType = get<QComboBox>("cbxPaperCuttingType")->currentIndex();
    v.cbxLineSpacing = get<QComboBox>("cbxLineSpacing")->currentIndex();
    v.cbxFontType = get<QComboBox>("cbxFontType")->currentIndex();
    return v;
}

void TKB32SettingsPages::readBONFormat()
{
    TKB32FormatValues v = formatValues();
    cliche_.readBONFormat(v);
    const auto box = [this](const char* name, bool on) { get<QCheckBox>(name)->setChecked(on); };
    box("chbxPrintDuplicate", v.chbxPrintDuplicate);
    box("chbxPrintBarcode", v.chbxPrintBarcode);
    box("chbxPrintCurrency", v.chbxPrintCurrency);
    box("chbxPrintExchange", v.chbxPrintExchange);
    box("chbxPrintLogo", v.chbxPrintLogo);
    box("chbxPrintDoveritel", v.chbxPrintDoveritel);
    box("chbxPrintVAT", v.chbxPrintVAT);
    box("chbxAutoPaperCut", v.chbxAutoPaperCut);
    box("chbxLogoPrint_footer", v.chbxLogoPrint_footer);
    selectIndex(get<QComboBox>("cbxPrintContrast"), v.cbxPrintContrast);
    selectText(get<QComboBox>("cbxServiceBons"), v.cbxServiceBons);
    selectText(get<QComboBox>("cbxBarcoreHeight"), v.cbxBarcoreHeight);
    selectText(get<QComboBox>("cbx_HeaderMinLines"), v.cbx_HeaderMinLines);
    selectText(get<QComboBox>("cbxFooterEmptyLines"), v.cbxFooterEmptyLines);
    selectIndex(get<QComboBox>("cbx_PrintColumns_X"), v.cbx_PrintColumns_X);
    selectIndex(get<QComboBox>("cbxPaperCuttingType"), v.cbxPaperCuttingType);
    selectIndex(get<QComboBox>("cbxLineSpacing"), v.cbxLineSpacing);
    selectIndex(get<QComboBox>("cbxFontType"), v.cbxFontType);
}

void TKB32SettingsPages::wireFormat()
{
    onClick("btnReadFormat", [this] { readBONFormat(); });
    onClick("bbtnSetBonFormat", [this] { cliche_.bbtnSetBonFormatClick(formatValues()); });
    auto* bar = get<QProgressBar>("pbLogo");
    bar->hide();
    logo_.progressStart = [bar](qint64 size) {
        bar->setMinimum(0);
        bar->setMaximum(int(qMin<qint64>(size, INT_MAX)));
        bar->setValue(0);
        bar->show();
    };
    logo_.progressStep = [bar](qint64 bytes) { bar->setValue(bar->value() + int(bytes)); };
    logo_.progressEnd = [bar] { bar->hide(); };
    logo_.pump = [this] { tool_.work().pumpDue(); };
    onClick("bbtnLogo", [this] {
        const QString file = fileToOpen(QStringLiteral("bmp (*.bmp);;* (*)"));
        if (!file.isEmpty())
            logo_.bbtnLogoClick(file);
    });
    onClick("btn_CenterLogo", [this] {
        auto* button = get<QPushButton>("btn_CenterLogo");
        button->setEnabled(false);
        tool_.repaint();
        if (logo_.btn_CenterLogoClick()) {
            selectText(get<QComboBox>("cbx_HeaderMinLines"), QStringLiteral("0"));
            selectText(get<QComboBox>("cbxFooterEmptyLines"), QStringLiteral("8"));
        }
        button->setEnabled(true);
        tool_.repaint();
    });
}

// ---- Parameters and service ---------------------------------------------------------

void TKB32SettingsPages::readParamsTab()
{
    TKB32ParamValues v;
    if (!params_.readParamsTab(v))
        return;
    for (const auto& [name, value] : v.texts) {
        if (auto* edit = tool_.findChild<QLineEdit*>(name))
            edit->setText(value);
        else if (auto* box = tool_.findChild<QComboBox*>(name))
            selectText(box, value);
    }
    for (const auto& [name, on] : v.boxes)
        get<QCheckBox>(name.toLatin1().constData())->setChecked(on);
    get<QComboBox>("cbx_BlockOnAutoZreport")->setCurrentIndex(v.cbx_BlockOnAutoZreport);
}

void TKB32SettingsPages::readServiceTab()
{
    TKB32ServiceValues v;
    v.dtpServiceDate = get<QDateEdit>("dtpServiceDate")->date();
    params_.readServiceTab(v);
    get<QPlainTextEdit>("mmoServiceMsg")->setPlainText(v.mmoServiceMsg.join(QLatin1Char('\n')));
    if (v.dtpServiceDate.isValid())
        get<QDateEdit>("dtpServiceDate")->setDate(v.dtpServiceDate);
}

void TKB32SettingsPages::wireParams()
{
    onClick("btnReadParams", [this] { readParamsTab(); });
    onClick("bbtnSetParameters", [this] {
        TKB32ParamValues v;
        for (const TKB32Param& p : TKB32Params::readOrder()) {
            const QString name = QLatin1String(p.control);
            if (auto* edit = tool_.findChild<QLineEdit*>(name))
                v.texts[name] = edit->text();
            else if (auto* check = tool_.findChild<QCheckBox*>(name))
                v.boxes[name] = check->isChecked();
            else if (name != QLatin1String("cbx_BlockOnAutoZreport"))
                v.texts[name] = text(get<QComboBox>(p.control));
        }
        v.cbx_BlockOnAutoZreport = get<QComboBox>("cbx_BlockOnAutoZreport")->currentIndex();
        params_.bbtnSetParametersClick(v);
    });
    for (const char* name : {"ledLogical", "ledAutoOff", "ledBckLightOff", "ledGrpDeptNum"}) {
        auto* edit = get<QLineEdit>(name);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (TKB32Params::logicalValueValid(edit->text()))
                return;
            tool_.messages().alert(TKB32Params::positiveOnlyText(), QStringLiteral("Error"));
            edit->clear();
            edit->setFocus();
        });
    }
    onClick("btnReadService", [this] { readServiceTab(); });
    onClick("btnSaveService", [this] {
        TKB32ServiceValues v;
        v.ed_ServicePassword = get<QLineEdit>("ed_ServicePassword")->text();
        v.mmoServiceMsg = get<QPlainTextEdit>("mmoServiceMsg")->toPlainText().split(QLatin1Char('\n'));
        v.dtpServiceDate = get<QDateEdit>("dtpServiceDate")->date();
        bool needsPassword = false;
        params_.bbtnSaveServiceClick(v, needsPassword);
        if (needsPassword)
            get<QLineEdit>("ed_ServicePassword")->setFocus();
    });
}

// ---- Communication, PinPad, units -----------------------------------------------

TKB32CommsValues TKB32SettingsPages::commsValues() const
{
    TKB32CommsValues v;
    const auto index = [this](const char* name) { return get<QComboBox>(name)->currentIndex(); };
    const auto line = [this](const char* name) { return get<QLineEdit>(name)->text(); };
    v.cbxInterfaceType = index("cbxInterfaceType");
    v.cbxFPspeed = index("cbxFPspeed");
    v.cbxPCcomPort = index("cbxPCcomPort");
    v.cbxPCportSpeed = index("cbxPCportSpeed");
    v.cbxDevType = {index("cbxDevType1"), index("cbxDevType2")};
    v.cbxDevProtocol = {index("cbxDevProtocol1"), index("cbxDevProtocol2")};
    v.cbxDevSpeed = {text(get<QComboBox>("cbxDevSpeed1")), text(get<QComboBox>("cbxDevSpeed2"))};
    v.chbxDHCP = get<QCheckBox>("chbxDHCP")->isChecked();
    v.edIP = line("edIP");
    v.edMask = line("edMask");
    v.edGateway = line("edGateway");
    v.edDNS1 = line("edDNS1");
    v.edDNS2 = line("edDNS2");
    v.ledMAC = line("ledMAC");
    v.chbxBlueToothON = get<QCheckBox>("chbxBlueToothON")->isChecked();
    v.chbxBT_Discoverable = get<QCheckBox>("chbxBT_Discoverable")->isChecked();
    v.cbxBT_Pairing = index("cbxBT_Pairing");
    v.ledBT_PinCode = line("ledBT_PinCode");
    return v;
}

void TKB32SettingsPages::readCommunications()
{
    TKB32CommsValues v = commsValues();
    comms_.readCommunications(v);
    const auto index = [this](const char* name, int i) { selectIndex(get<QComboBox>(name), i); };
    const auto line = [this](const char* name, const QString& t) { get<QLineEdit>(name)->setText(t); };
    index("cbxInterfaceType", v.cbxInterfaceType);
    index("cbxFPspeed", v.cbxFPspeed);
    index("cbxPCcomPort", v.cbxPCcomPort);
    index("cbxPCportSpeed", v.cbxPCportSpeed);
    index("cbxDevType1", v.cbxDevType[0]);
    index("cbxDevType2", v.cbxDevType[1]);
    index("cbxDevProtocol1", v.cbxDevProtocol[0]);
    index("cbxDevProtocol2", v.cbxDevProtocol[1]);
    selectText(get<QComboBox>("cbxDevSpeed1"), v.cbxDevSpeed[0]);
    selectText(get<QComboBox>("cbxDevSpeed2"), v.cbxDevSpeed[1]);
    get<QCheckBox>("chbxDHCP")->setChecked(v.chbxDHCP);
    for (const char* name : {"edIP", "edMask", "edGateway", "edDNS1", "edDNS2"}) // chbxDHCPClick
        get<QLineEdit>(name)->setEnabled(!v.chbxDHCP);
    line("edIP", v.edIP);
    line("edMask", v.edMask);
    line("edGateway", v.edGateway);
    line("edDNS1", v.edDNS1);
    line("edDNS2", v.edDNS2);
    line("ledMAC", v.ledMAC);
    get<QCheckBox>("chbxBlueToothON")->setChecked(v.chbxBlueToothON);
    get<QCheckBox>("chbxBT_Discoverable")->setChecked(v.chbxBT_Discoverable);
    index("cbxBT_Pairing", v.cbxBT_Pairing);
    line("ledBT_PinCode", v.ledBT_PinCode);
    line("ledBT_Firmware", v.ledBT_Firmware);
    line("ledBT_Address", v.ledBT_Address);
}

TKB32PinPadValues TKB32SettingsPages::pinPadValues() const
{
    TKB32PinPadValues v;
    const auto index = [this](const char* name) { return get<QComboBox>(name)->currentIndex(); };
    v.cbxPPadCOMPort = index("cbxPPadCOMPort");
    v.cbxPpadCOMSpeed = index("cbxPpadCOMSpeed");
    v.cbxPPadConnectionType = index("cbxPPadConnectionType");
    v.cbxPPadType = index("cbxPPadType");
    v.cbxPPadCopies = index("cbxPPadCopies");
    v.cbxPPadPrint = index("cbxPPadPrint");
    v.chbxPPadMenu = get<QCheckBox>("chbxPPadMenu")->isChecked();
    v.chbxPPadVoucher = get<QCheckBox>("chbxPPadVoucher")->isChecked();
    return v;
}

void TKB32SettingsPages::readPPad()
{
    TKB32PinPadValues v = pinPadValues();
    comms_.readPPad(v);
    const auto index = [this](const char* name, int i) { selectIndex(get<QComboBox>(name), i); };
    index("cbxPPadCOMPort", v.cbxPPadCOMPort);
    index("cbxPpadCOMSpeed", v.cbxPpadCOMSpeed);
    index("cbxPPadConnectionType", v.cbxPPadConnectionType);
    index("cbxPPadType", v.cbxPPadType);
    index("cbxPPadCopies", v.cbxPPadCopies);
    index("cbxPPadPrint", v.cbxPPadPrint);
    get<QCheckBox>("chbxPPadMenu")->setChecked(v.chbxPPadMenu);
    get<QCheckBox>("chbxPPadVoucher")->setChecked(v.chbxPPadVoucher);
}

void TKB32SettingsPages::readMeasures()
{
    std::vector<TKB32MeasureRow> rows;
    comms_.readMeasures(rows);
    QList<QStringList> table;
    for (const TKB32MeasureRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Name};
    setRows(get<QTableWidget>("dbg_MeasureUnits"), table, {0});
}

void TKB32SettingsPages::wireComms()
{
    onClick("btnReadCommunication", [this] { readCommunications(); });
    onClick("btnSaveCommunication", [this] { comms_.btnSaveCommunicationClick(commsValues()); });
    auto* dhcp = get<QCheckBox>("chbxDHCP");
    connect(dhcp, &QCheckBox::toggled, this, [this](bool on) {
        for (const char* name : {"edIP", "edMask", "edGateway", "edDNS1", "edDNS2"})
            get<QLineEdit>(name)->setEnabled(!on);
    });
    onClick("btnReadPPad", [this] {
        readPPad();
        const bool boika = get<QComboBox>("cbxPPadType")->currentIndex() == 1;
        get<QCheckBox>("chbxPPadMenu")->setEnabled(boika);
        get<QCheckBox>("chbxPPadVoucher")->setEnabled(boika);
    });
    connect(get<QComboBox>("cbxPPadType"), &QComboBox::currentIndexChanged, this, [this](int index) {
        get<QCheckBox>("chbxPPadMenu")->setEnabled(index == 1);
        get<QCheckBox>("chbxPPadVoucher")->setEnabled(index == 1);
    });
    onClick("btnSavePPad", [this] { comms_.btnSavePPadClick(pinPadValues()); });
    onClick("btnReadMeasures", [this] { readMeasures(); });
    onClick("btnSaveMeasures", [this] {
        const auto* t = get<QTableWidget>("dbg_MeasureUnits");
        std::vector<TKB32MeasureRow> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1)});
        comms_.btnSaveMeasuresClick(rows);
    });
}

// ---- Operators, payments, departments, keys, stock groups -----------------------

void TKB32SettingsPages::readOperator()
{
    lists_.readOperator(operators_);
    QList<QStringList> table;
    for (const TKB32OperatorRow& r : operators_) {
        QStringList row{QString::number(r.ID), r.Name, r.NewPass};
        for (std::size_t c = 0; c < r.counters.size(); ++c)
            row << counterText(c, r.counters[c]);
        table << row;
    }
    QList<int> readOnly{0};
    for (int c = 3; c < 11; ++c)
        readOnly << c;
    setRows(get<QTableWidget>("dbgOperators"), table, readOnly);
}

void TKB32SettingsPages::readPayments()
{
    std::vector<TKB32PaymentRow> rows;
    lists_.readPayments(rows);
    QList<QStringList> table;
    const QStringList& nap = TKB32Lists::napPickList();
    for (const TKB32PaymentRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Text, r.Forbidden ? QStringLiteral("Да") : QStringLiteral("Не"),
                             r.NAPfields >= 0 && r.NAPfields < nap.size() ? nap.at(r.NAPfields)
                                                                           : QString::number(r.NAPfields)};
    setRows(get<QTableWidget>("dbgPayments"), table, {0});
}

void TKB32SettingsPages::readDepartment()
{
    std::vector<TKB32DepartmentRow> rows;
    lists_.readDepartment(rows);
    QList<QStringList> table;
    for (const TKB32DepartmentRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Text, r.Price, QString::number(r.VAT)};
    setRows(get<QTableWidget>("dbg_Department"), table, {0});
}

void TKB32SettingsPages::readKeys()
{
    std::vector<TKB32KeyRow> rows;
    lists_.readKeys(tool_.MaxProgrammableKeys(), rows);
    QList<QStringList> table;
    for (const TKB32KeyRow& r : rows)
        table << QStringList{QString::number(r.key), r.plu};
    setRows(get<QTableWidget>("dbg_DKeys"), table, {0});
}

void TKB32SettingsPages::readStockGrps()
{
    std::vector<TKB32StockRow> rows;
    lists_.readStockGrps(rows);
    QList<QStringList> table;
    for (const TKB32StockRow& r : rows)
        table << QStringList{QString::number(r.ID), r.Name};
    setRows(get<QTableWidget>("dbgStock"), table, {0});
}

void TKB32SettingsPages::wireLists()
{
    get<QTableWidget>("dbgOperators")->setItemDelegateForColumn(2, new TSecretDelegate(this));
    onClick("bbtnReadOper", [this] { readOperator(); });
    onClick("bbtnSaveOper", [this] {
        const auto* t = get<QTableWidget>("dbgOperators");
        for (int r = 0; r < t->rowCount() && r < int(operators_.size()); ++r) {
            operators_[std::size_t(r)].Name = cell(t, r, 1);
            operators_[std::size_t(r)].NewPass = cell(t, r, 2);
        }
        lists_.bbtnSaveOperClick(operators_);
    });
    auto* payments = get<QTableWidget>("dbgPayments");
    pickFrom(payments, 2, {QStringLiteral("Да"), QStringLiteral("Не")});
    pickFrom(payments, 3, TKB32Lists::napPickList());
    onClick("bbtnReadPayment", [this] { readPayments(); });
    onClick("bbtnSavePayment", [this] {
        const auto* t = get<QTableWidget>("dbgPayments");
        std::vector<TKB32PaymentRow> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1), cell(t, r, 2) == QStringLiteral("Да"),
                            TKB32Lists::napFieldsOf(cell(t, r, 3))});
        lists_.bbtnSavePaymentClick(rows);
    });
    onClick("btnReadDept", [this] { readDepartment(); });
    onClick("bbtnSetDept", [this] {
        const auto* t = get<QTableWidget>("dbg_Department");
        std::vector<TKB32DepartmentRow> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1), cell(t, r, 2), number(cell(t, r, 3))});
        lists_.bbtnSetDeptClick(rows);
    });
    onClick("bbtnReadDkeys", [this] { readKeys(); });
    onClick("bbtnSaveDkeys", [this] {
        const auto* t = get<QTableWidget>("dbg_DKeys");
        std::vector<TKB32KeyRow> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1)});
        lists_.bbtnSaveDkeysClick(rows);
    });
    onClick("btnReadStock", [this] { readStockGrps(); });
    onClick("btnSaveStock", [this] {
        const auto* t = get<QTableWidget>("dbgStock");
        std::vector<TKB32StockRow> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1)});
        lists_.btnSaveStockClick(rows);
    });
}

// ---- Corrections, currency, invoices, identifier, seller, preset ---------------------

void TKB32SettingsPages::readCorrections()
{
    TKB32CorrectionValues v;
    if (!singles_.readCorrections(v))
        return;
    get<QCheckBox>("chbxSurchEnabled")->setChecked(v.chbxSurchEnabled);
    get<QCheckBox>("chbxDiscEnabled")->setChecked(v.chbxDiscEnabled);
    get<QLineEdit>("ledSurchargeValue")->setText(v.ledSurchargeValue);
    get<QLineEdit>("ledSurchargeSum")->setText(v.ledSurchargeSum);
    get<QLineEdit>("ledDiscountValue")->setText(v.ledDiscountValue);
    get<QLineEdit>("ledDiscountSum")->setText(v.ledDiscountSum);
    for (const char* name : {"ledSurchargeValue", "ledSurchargeSum"})
        get<QLineEdit>(name)->setEnabled(!v.chbxSurchEnabled);
    for (const char* name : {"ledDiscountValue", "ledDiscountSum"})
        get<QLineEdit>(name)->setEnabled(!v.chbxDiscEnabled);
}

void TKB32SettingsPages::readCurrency()
{
    TKB32CurrencyValues v;
    if (!singles_.readCurrency(v))
        return;
    get<QLineEdit>("ledLocalCurrency")->setText(v.ledLocalCurrency);
    get<QLineEdit>("ledForeignCurrency")->setText(v.ledForeignCurrency);
    get<QLineEdit>("ledExchangeRate")->setText(v.ledExchangeRate);
}

void TKB32SettingsPages::readInvoice()
{
    TKB32InvoiceValues v;
    v.ledInvoiceStart = get<QLineEdit>("ledInvoiceStart")->text();
    singles_.readInvoice(v);
    get<QLineEdit>("ledSellerName")->setText(v.ledSellerName);
    get<QLineEdit>("ledInvoiceStart")->setText(v.ledInvoiceStart);
    get<QLineEdit>("ledInvoiceEnd")->setText(v.ledInvoiceEnd);
    get<QLineEdit>("ledInvoiceCurrent")->setText(v.ledInvoiceCurrent);
}

void TKB32SettingsPages::wireSingles()
{
    const auto keyEdits = [this](const char* box, const char* value, const char* sum) {
        auto* check = get<QCheckBox>(box);
        connect(check, &QCheckBox::toggled, this, [this, value, sum](bool forbidden) {
            get<QLineEdit>(value)->setEnabled(!forbidden);
            get<QLineEdit>(sum)->setEnabled(!forbidden);
        });
    };
    keyEdits("chbxSurchEnabled", "ledSurchargeValue", "ledSurchargeSum");
    keyEdits("chbxDiscEnabled", "ledDiscountValue", "ledDiscountSum");
    onClick("btnReadCorrections", [this] { readCorrections(); });
    onClick("btnSaveCorrections", [this] {
        TKB32CorrectionValues v;
        v.chbxSurchEnabled = get<QCheckBox>("chbxSurchEnabled")->isChecked();
        v.chbxDiscEnabled = get<QCheckBox>("chbxDiscEnabled")->isChecked();
        v.ledSurchargeValue = get<QLineEdit>("ledSurchargeValue")->text();
        v.ledSurchargeSum = get<QLineEdit>("ledSurchargeSum")->text();
        v.ledDiscountValue = get<QLineEdit>("ledDiscountValue")->text();
        v.ledDiscountSum = get<QLineEdit>("ledDiscountSum")->text();
        singles_.btnSaveCorrectionsClick(v);
    });
    onClick("btnReadCurrency", [this] { readCurrency(); });
    onClick("bbtnSetCurrency", [this] {
        singles_.bbtnSetCurrencyClick({get<QLineEdit>("ledLocalCurrency")->text(),
                                       get<QLineEdit>("ledForeignCurrency")->text(),
                                       get<QLineEdit>("ledExchangeRate")->text()});
    });
    onClick("btnReadInvoice", [this] { readInvoice(); });
    onClick("bbtnSaveInvRange", [this] {
        TKB32InvoiceValues v{get<QLineEdit>("ledInvoiceStart")->text(), get<QLineEdit>("ledInvoiceEnd")->text(),
                             get<QLineEdit>("ledInvoiceCurrent")->text(), get<QLineEdit>("ledSellerName")->text()};
        QString focus;
        if (!singles_.bbtnSaveInvRangeClick(v, focus) && !focus.isEmpty()) {
            auto* edit = get<QLineEdit>(focus.toLatin1().constData());
            if (edit->isVisible() && edit->isEnabled())
                edit->setFocus();
        }
    });
    onClick("bbtnSetEIK", [this] {
        TKB32EikValues v{get<QLineEdit>("ledEIK")->text(), get<QLineEdit>("ledEIKname")->text(),
                         get<QComboBox>("cbx_EIK_TYPE")->currentIndex()};
        bool focus = false;
        singles_.bbtnSetEIKClick(v, focus);
        get<QLineEdit>("ledEIK")->setText(v.ledEIK);
        if (focus)
            get<QLineEdit>("ledEIK")->setFocus();
    });
    onClick("btnMOL", [this] { singles_.btnMOLClick(get<QLineEdit>("edMOL")->text()); });
    onClick("btn_KVX_Config", [this] {
        auto* button = get<QPushButton>("btn_KVX_Config");
        auto* gauge = get<QProgressBar>("gClientsProgress");
        button->setEnabled(false);
        gauge->setMaximum(int(TKB32Singles::presetRows().size()));
        gauge->setValue(0);
        gauge->show();
        singles_.btn_KVX_ConfigClick([gauge](int done) { gauge->setValue(done); });
        gauge->hide();
        gauge->setValue(0);
        gauge->setMaximum(100000);
        button->setEnabled(true);
        tool_.repaint();
    });
}

// ---- Reports, fiscalisation, cash, emergency ----------------------------------------

void TKB32SettingsPages::readFiscTab()
{
    TKB32FiscalValues v{get<QLineEdit>("ledSerial")->text(), get<QLineEdit>("ledFMnumber")->text(),
                        get<QLineEdit>("ledEIK")->text(), get<QLineEdit>("ledEIKname")->text()};
    reports_.readFiscTab(v);
    get<QLineEdit>("ledSerial")->setText(v.ledSerial);
    get<QLineEdit>("ledFMnumber")->setText(v.ledFMnumber);
    get<QLineEdit>("ledEIK")->setText(v.ledEIK);
    get<QLineEdit>("ledEIKname")->setText(v.ledEIKname);
}

void TKB32SettingsPages::wireReports()
{
    const auto dayReport = [this](bool x) {
        TKB32DayReportValues v;
        v.lbZnumVal = get<QLabel>("lbZnumVal")->text();
        for (int g = 0; g < 8; ++g) {
            v.lbVat[g] = get<QLabel>(g == 3 ? "lbVAT_4" : QByteArray("lbVat_" + QByteArray::number(g + 1)).constData())->text();
            v.lbStornoVat[g] = get<QLabel>(QByteArray("lbStornoVat_" + QByteArray::number(g + 1)).constData())->text();
        }
        reports_.printDayReport(x, v);
        get<QLabel>("lbZnumVal")->setText(v.lbZnumVal);
        for (int g = 0; g < 8; ++g) {
            get<QLabel>(g == 3 ? "lbVAT_4" : QByteArray("lbVat_" + QByteArray::number(g + 1)).constData())->setText(v.lbVat[g]);
            get<QLabel>(QByteArray("lbStornoVat_" + QByteArray::number(g + 1)).constData())->setText(v.lbStornoVat[g]);
        }
        get<QLabel>("lbTotal")->setText(v.lbTotal);
        get<QLabel>("lbStornoTotal")->setText(v.lbStornoTotal);
    };
    onClick("bbtnPrintX", [dayReport] { dayReport(true); });
    onClick("bbtnPrintZ", [dayReport] { dayReport(false); });
    onClick("btnGrpDeptReport", [this] {
        TKB32TurnoverValues v;
        const bool byGroup = get<QComboBox>("cbxRepType")->currentIndex() <= 0;
        if (!reports_.btnGrpDeptReportClick(get<QLineEdit>("ledGrpDeptNum")->text(), byGroup, v))
            return;
        get<QLabel>("lbGrpDeptSales")->setText(v.lbGrpDeptSales);
        get<QLabel>("lbGrpDeptTurnover")->setText(v.lbGrpDeptTurnover);
        get<QLabel>("lbGrpDeptName")->setText(v.lbGrpDeptName);
        if (!byGroup) {
            get<QLabel>("lbDeptPrice")->setText(v.lbDeptPrice);
            get<QLabel>("lbDeptVAT")->setText(v.lbDeptVAT);
        }
    });
    connect(get<QComboBox>("cbxRepType"), &QComboBox::currentIndexChanged, this, [this](int index) {
        for (const char* name : {"lbVATLabel", "lbPriceLabel", "lbDeptPrice", "lbDeptVAT"})
            get<QLabel>(name)->setEnabled(index == 1);
    });
    onClick("btnPrintOperReport", [this] {
        reports_.btnPrintOperReportClick(get<QLineEdit>("ledFromOperID")->text(), get<QLineEdit>("ledToOperID")->text(),
                                         get<QCheckBox>("chbxClearOper")->isChecked());
    });
    onClick("btnPLUreport", [this] {
        reports_.btnPLUreportClick(get<QComboBox>("cbxPLUrepType")->currentIndex(), get<QLineEdit>("ledFromPLU")->text(),
                                   get<QLineEdit>("ledToPLU")->text());
    });
    onClick("bbtnPrintDiag2", [this] { reports_.bbtnPrintDiag1Click(); });
    onClick("bbtnFMbyNumber", [this] {
        reports_.bbtnFMbyNumberClick(get<QComboBox>("cbxFMnumType")->currentIndex(),
                                     get<QLineEdit>("ledFromFmNumber")->text(), get<QLineEdit>("ledToFmNumber")->text());
    });
    onClick("bbtnFMrepDate", [this] {
        reports_.bbtnFMrepDateClick(get<QComboBox>("cbxFMrepType")->currentIndex(),
                                    get<QDateEdit>("dtpFromFMdate")->date(), get<QDateEdit>("dtpToFMdate")->date());
    });
    onClick("btnReadFiscalize", [this] { readFiscTab(); });
    onClick("bbtnFiscalize", [this] {
        reports_.bbtnFiscalizeClick({get<QLineEdit>("ledSerial")->text(), get<QLineEdit>("ledFMnumber")->text(),
                                     get<QLineEdit>("ledEIK")->text(), get<QLineEdit>("ledEIKname")->text()});
    });
    const auto cash = [this](bool out) {
        TKB32CashValues v{get<QLabel>("lbCashSum")->text(), get<QLabel>("lbCashIn")->text(),
                          get<QLabel>("lbCashOut")->text()};
        if (reports_.cashInOut(out, get<QLineEdit>(out ? "ledCashOut" : "ledCashIn")->text(), v)) {
            get<QLabel>("lbCashSum")->setText(v.lbCashSum);
            get<QLabel>("lbCashIn")->setText(v.lbCashIn);
            get<QLabel>("lbCashOut")->setText(v.lbCashOut);
        }
    };
    onClick("bbtnCashIn", [cash] { cash(false); });
    onClick("bbtnCashOut", [cash] { cash(true); });
    onClick("btnPanicOp", [this] { reports_.btnPanicOpClick(); });
}

void TKB32SettingsPages::wireJournal()
{
    auto* memo = get<QPlainTextEdit>("mmo_KLEN");
    auto* bar = get<QProgressBar>("pbKLEN");
    bar->hide();
    followWork(bar, tool_.work());
    connect(&tool_.work(), &TLongWork::runningChanged, bar, [this, bar](bool running) {
        bar->setVisible(running && tool_.currentPageName() == QLatin1String("jvpg_Sub_11_KLEN"));
    });
    get<QPushButton>("bbtnStopKLdate")->setEnabled(false);
    get<QPushButton>("bbtnSaveKLtoFile")->setEnabled(false);
    onClick("bbtnGetKLEN", [this, memo] {
        // The lines go into the memo in chunks of a quarter second: each append lays out
        // and repaints the memo, which would cost more than the line at every pump.
        TLineBatcher batcher([memo](const QStringList& lines) { memo->appendPlainText(lines.join(QLatin1Char('\n'))); },
                             250);
        TKB32JournalSink sink;
        sink.clear = [memo, &batcher] {
            batcher.clear();
            memo->clear();
        };
        sink.add = [&batcher](const QString& line) { batcher.add(line); };
        const auto moment = [this](const char* date, const char* time) {
            return QDateTime(get<QDateEdit>(date)->date(), get<QTimeEdit>(time)->time());
        };
        auto* stop = get<QPushButton>("bbtnStopKLdate");
        const bool byNumber = get<QCheckBox>("chbxKLrangeBynum")->isChecked();
        // The stop button works while the reading runs.
        QMetaObject::Connection enable = connect(&tool_.work(), &TLongWork::runningChanged, stop,
                                                 [stop](bool running) { stop->setEnabled(running); });
        reports_.bbtnGetKLENClick(byNumber, get<QLineEdit>("edKLfromNo")->text(), get<QLineEdit>("edKLtoNo")->text(),
                                  moment("dtpKLstartDate", "dtpKLstartTime"), moment("dtpKLtoDate", "dtpKLtoTime"),
                                  get<QComboBox>("cbxKLdocType")->currentIndex(), sink);
        batcher.flush();
        disconnect(enable);
        stop->setEnabled(false);
        get<QPushButton>("bbtnSaveKLtoFile")->setEnabled(!memo->document()->isEmpty());
    });
    onClick("bbtnStopKLdate", [this] {
        tool_.work().requestStop();
        get<QPushButton>("bbtnStopKLdate")->setEnabled(false);
    });
    connect(get<QCheckBox>("chbxKLrangeBynum"), &QCheckBox::toggled, this, [this](bool on) {
        for (const char* name : {"lbFromNo", "lbToNo"})
            get<QLabel>(name)->setEnabled(on);
        for (const char* name : {"edKLfromNo", "edKLtoNo"})
            get<QLineEdit>(name)->setEnabled(on);
        for (const char* name : {"dtpKLstartDate", "dtpKLstartTime", "dtpKLtoDate", "dtpKLtoTime"})
            get<QWidget>(name)->setEnabled(!on);
    });
    onClick("bbtnSaveKLtoFile", [this, memo] {
        const QString file = fileToSave(QStringLiteral("txt (*.txt)"));
        if (file.isEmpty())
            return;
        QString error;
        if (!TKB32Reports::saveJournal(file, memo->toPlainText().split(QLatin1Char('\n')), error))
            tool_.messages().alert(error);
    });
}
