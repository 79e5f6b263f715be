#include "shell/gui/TLogSettingsPage.h"

#include "shell/gui/NamedWidget.h"
#include "shell/gui/TColorPanel.h"
#include "shell/gui/TColorValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr TColor kSwitchOn = 55147; // red 107, green 215, blue 0
constexpr TColor kSwitchOff = 0x0000FF;

struct TColumnRow {
    TLogColumnControls TLogSettingsPage::*controls;
    TLogHeaderRec& (*field)(TScryptLog&);
};

// clang-format off
const TColumnRow kColumnRows[] = {
    {&TLogSettingsPage::unicID,      [](TScryptLog& l) -> TLogHeaderRec& { return l.unicID; }},
    {&TLogSettingsPage::repeatIndex, [](TScryptLog& l) -> TLogHeaderRec& { return l.cRepeatIndex; }},
    {&TLogSettingsPage::command,     [](TScryptLog& l) -> TLogHeaderRec& { return l.cCommand; }},
    {&TLogSettingsPage::dateTime,    [](TScryptLog& l) -> TLogHeaderRec& { return l.cDateTime; }},
    {&TLogSettingsPage::type,        [](TScryptLog& l) -> TLogHeaderRec& { return l.cType.c; }},
};

struct TPacketColourRow {
    TColorPanel* TLogSettingsPage::*panel;
    TColor u_DM::THexPacket::*field;
};
const TPacketColourRow kPacketColourRows[] = {
    {&TLogSettingsPage::pnlDataColor,         &u_DM::THexPacket::data_Color},
    {&TLogSettingsPage::pnlHexHeaderColor,    &u_DM::THexPacket::header_Color},
    {&TLogSettingsPage::pnlHexFooterColor,    &u_DM::THexPacket::footer_Color},
    {&TLogSettingsPage::pnlErrorColor,        &u_DM::THexPacket::error_Color},
    {&TLogSettingsPage::pnlTypeDescription_R, &u_DM::THexPacket::reqwest_Color},
    {&TLogSettingsPage::pnlTypeDescription_A, &u_DM::THexPacket::answer_Color},
};
// clang-format on

TLogColumnControls column(QGridLayout* grid, int row, const char* caption, const char* add, const char* addDescription,
                          const char* description, const char* color)
{
    TLogColumnControls c{named<QCheckBox>(add, QString::fromUtf8(caption)),
                         named<QCheckBox>(addDescription, QStringLiteral("Add description")),
                         named<QLineEdit>(description), new TColorPanel(QLatin1String(color), QStringLiteral("Color"))};
    grid->addWidget(c.add, row, 0);
    grid->addWidget(c.addDescription, row, 1);
    grid->addWidget(c.description, row, 2);
    grid->addWidget(c.color, row, 3);
    return c;
}

QLineEdit* labelled(QGridLayout* grid, int row, const char* caption, const char* name)
{
    QLineEdit* e = named<QLineEdit>(name);
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(e, row, 1, 1, 3);
    return e;
}

} // namespace

TLogSettingsPage::TLogSettingsPage(QWidget* parent) : QWidget(parent), scrlbx_Log(new QScrollArea(this))
{
    scrlbx_Log->setObjectName(QStringLiteral("scrlbx_Log"));
    scrlbx_Log->setWidgetResizable(true);
    // The content joins its scroll area while it is empty: joining measures it, and
    // the filled page is measured when it is first shown instead.
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    scrlbx_Log->setWidget(inner);
    int row = 0;

    tsw_EnableLogging = named<QPushButton>("tsw_EnableLogging");
    tsw_EnableLogging->setCheckable(true);
    grid->addWidget(tsw_EnableLogging, row++, 0);

    chbx_SaveHLOn = named<QCheckBox>("chbx_SaveHLOn", QStringLiteral("Save human log on every"));
    ed_SaveHLOn = named<QLineEdit>("ed_SaveHLOn");
    chbx_SaveHEXLogOn = named<QCheckBox>("chbx_SaveHEXLogOn", QStringLiteral("Save HEX log on every"));
    ed_SaveHEXLogOn = named<QLineEdit>("ed_SaveHEXLogOn");
    for (auto [box, edit] : {std::pair{chbx_SaveHLOn, ed_SaveHLOn}, std::pair{chbx_SaveHEXLogOn, ed_SaveHEXLogOn}}) {
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("rows.")), row++, 2);
    }
    ed_LogFolder = labelled(grid, row++, "Log folder:", "ed_LogFolder");
    ed_ScriptFolder = labelled(grid, row++, "Script folder:", "ed_ScriptFolder");
    ed_LastScript = labelled(grid, row++, "Last script:", "ed_LastScript");
    chbx_LoadLastScript = named<QCheckBox>("chbx_LoadLastScript", QStringLiteral("Load last script"));
    grid->addWidget(chbx_LoadLastScript, row++, 0);

    unicID = column(grid, row++, "Unic ID", "chbxAddUnicID", "chbxAddUnicIDDescription", "edUnicIDDescription",
                    "pnlUnicIDColor");
    repeatIndex = column(grid, row++, "Repeat index", "chbx_AddcRepeatIndex", "chbx_AddcRepeatIndexDescription",
                         "edcRepeatIndexDescription", "pnlRepeatIndexDescription");
    command = column(grid, row++, "Command", "chbxAddcCommand", "chbxAddcCommandDescription", "edcCommandDescription",
                     "pnlCommandDescription");
    dateTime = column(grid, row++, "Date and time", "chbxAddcDateTime", "chbxAddcDateTimeDescription",
                      "edcDateTimeDescription", "pnlDateTimeDescription");
    type = column(grid, row++, "Type", "chbxAddcType", "chbxAddcTypeDescription", "edcTypeDescription",
                  "pnlTypeDescription");
    chbxAddcHEXDescription = named<QCheckBox>("chbxAddcHEXDescription", QStringLiteral("HEX"));
    pnlAddcHEXDescription = new TColorPanel(QStringLiteral("pnlAddcHEXDescription"), QStringLiteral("Color"));
    chbxAddcTextDescription = named<QCheckBox>("chbxAddcTextDescription", QStringLiteral("Text"));
    pnlAddcTextDescription = new TColorPanel(QStringLiteral("pnlAddcTextDescription"), QStringLiteral("Color"));
    grid->addWidget(chbxAddcHEXDescription, row, 0);
    grid->addWidget(pnlAddcHEXDescription, row++, 3);
    grid->addWidget(chbxAddcTextDescription, row, 0);
    grid->addWidget(pnlAddcTextDescription, row++, 3);

    pnlHexHeaderColor = new TColorPanel(QStringLiteral("pnlHexHeaderColor"), QStringLiteral("Header color"));
    pnlDataColor = new TColorPanel(QStringLiteral("pnlDataColor"), QStringLiteral("Data color"));
    pnlHexFooterColor = new TColorPanel(QStringLiteral("pnlHexFooterColor"), QStringLiteral("Footer color"));
    pnlErrorColor = new TColorPanel(QStringLiteral("pnlErrorColor"), QStringLiteral("Error color"));
    pnlTypeDescription_R = new TColorPanel(QStringLiteral("pnlTypeDescription_R"), QStringLiteral("Request color"));
    pnlTypeDescription_A = new TColorPanel(QStringLiteral("pnlTypeDescription_A"), QStringLiteral("Answer color"));
    int col = 0;
    for (TColorPanel* p : {pnlHexHeaderColor, pnlDataColor, pnlHexFooterColor, pnlErrorColor, pnlTypeDescription_R,
                           pnlTypeDescription_A}) {
        grid->addWidget(p, row + col / 4, col % 4);
        ++col;
    }
    row += 2;

    chbx_UseOwnColorsForHeader =
        named<QCheckBox>("chbx_UseOwnColorsForHeader", QStringLiteral("Use own colors for header"));
    chbx_AddSeparatorInHeader =
        named<QCheckBox>("chbx_AddSeparatorInHeader", QStringLiteral("Add separator in header"));
    grid->addWidget(chbx_UseOwnColorsForHeader, row++, 0, 1, 2);
    grid->addWidget(chbx_AddSeparatorInHeader, row++, 0, 1, 2);
    cbx_HeaderDataSeparatorType = named<QComboBox>("cbx_HeaderDataSeparatorType");
    cbx_HeaderDataSeparatorType->addItems({"Nothing", "(1x) Space character", "(2x) Space character", "(1x) Tabulation",
                                           "(2x) Tabulation", "Custom symbol"});
    grid->addWidget(new QLabel(QStringLiteral("Add separator after log header:")), row, 0);
    grid->addWidget(cbx_HeaderDataSeparatorType, row++, 1, 1, 2);
    ed_HeaderData_CustomSeparator = labelled(grid, row++, "Custom separator:", "ed_HeaderData_CustomSeparator");
    chbx_AddBracketsInHeader = named<QCheckBox>("chbx_AddBracketsInHeader", QStringLiteral("Add brackets in header"));
    grid->addWidget(chbx_AddBracketsInHeader, row++, 0, 1, 2);
    cbx_BracketsType = named<QComboBox>("cbx_BracketsType");
    cbx_BracketsType->addItems({"[...]", "{...}", "(...)", "\"...\""});
    grid->addWidget(new QLabel(QStringLiteral("Brackets type:")), row, 0);
    grid->addWidget(cbx_BracketsType, row++, 1, 1, 2);
    btn_DefaultLogValues = named<QPushButton>("btn_DefaultLogValues", QStringLiteral("Стойности по подразбиране"));
    grid->addWidget(btn_DefaultLogValues, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrlbx_Log);
    set_SwitchLook(false);
}

std::vector<TColorPanel*> TLogSettingsPage::colorPanels() const
{
    return {unicID.color,          repeatIndex.color,      command.color,       dateTime.color, type.color,
            pnlAddcHEXDescription, pnlAddcTextDescription, pnlHexHeaderColor,   pnlDataColor,   pnlHexFooterColor,
            pnlErrorColor,         pnlTypeDescription_R,   pnlTypeDescription_A};
}

std::vector<QCheckBox*> TLogSettingsPage::headerBoxes() const
{
    return {chbxAddcHEXDescription,
            chbxAddcTextDescription,
            type.add,
            unicID.add,
            repeatIndex.add,
            dateTime.add,
            command.add};
}

int TLogSettingsPage::rowCountOf(const QLineEdit* edit, int fallback)
{
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

void TLogSettingsPage::set_FromSettings(const TTilset_GlobalSettings& s)
{
    TScryptLog log = s.ScryptLog;
    for (const TColumnRow& r : kColumnRows) {
        const TLogColumnControls& c = this->*r.controls;
        const TLogHeaderRec& f = r.field(log);
        c.add->setChecked(f.addToHeader);
        c.addDescription->setChecked(f.addDescriptionToHeader);
        c.description->setText(f.headerDescription);
        c.color->set_Color(f.cColor);
    }
    chbxAddcHEXDescription->setChecked(log.cHEX.addDescriptionToHeader);
    pnlAddcHEXDescription->set_Color(log.cHEX.cColor);
    chbxAddcTextDescription->setChecked(log.cText.addDescriptionToHeader);
    pnlAddcTextDescription->set_Color(log.cText.cColor);
    for (const TPacketColourRow& r : kPacketColourRows)
        (this->*r.panel)->set_Color(log.hexPacket.*r.field);
    ed_LogFolder->setText(s.myFolders.default_.Log);
    ed_ScriptFolder->setText(s.myFolders.default_.Script);
    chbx_UseOwnColorsForHeader->setChecked(log.UseOwnColorsForHeader);
    chbx_AddSeparatorInHeader->setChecked(log.AddSeparatorInHeader);
    chbx_AddBracketsInHeader->setChecked(log.AddBracketsInHeader);
    cbx_HeaderDataSeparatorType->setCurrentIndex(log.HeaderDataSeparatorType);
    ed_HeaderData_CustomSeparator->setText(log.HeaderData_Custom);
    cbx_BracketsType->setCurrentIndex(log.BracketsType);
    chbx_SaveHLOn->setChecked(log.HumanLog_Save);
    ed_SaveHLOn->setText(QString::number(log.HumanLog_RowCount));
    chbx_SaveHEXLogOn->setChecked(log.HexLog_Save);
    ed_SaveHEXLogOn->setText(QString::number(log.HexLog_RowCount));
    ed_LastScript->setText(log.LastScript);
    chbx_LoadLastScript->setChecked(log.LoadLastScript);
}

void TLogSettingsPage::set_ToSettings(TTilset_GlobalSettings& s) const
{
    s.ScryptLog = scryptLog();
    s.myFolders.default_.Log = ed_LogFolder->text();
    s.myFolders.default_.Script = ed_ScriptFolder->text();
}

TScryptLog TLogSettingsPage::scryptLog() const
{
    TScryptLog log;
    for (const TColumnRow& r : kColumnRows) {
        const TLogColumnControls& c = this->*r.controls;
        TLogHeaderRec& f = r.field(log);
        f.addToHeader = c.add->isChecked();
        f.addDescriptionToHeader = c.addDescription->isChecked();
        f.headerDescription = c.description->text();
        f.cColor = c.color->color();
    }
    log.cType.fromDeviceValue = QStringLiteral("Answer ");
    log.cType.toDeviceValue = QStringLiteral("Request");
    log.cHEX = {chbxAddcHEXDescription->isChecked(), chbxAddcHEXDescription->isChecked(), QStringLiteral("hex "),
                pnlAddcHEXDescription->color()};
    log.cText = {chbxAddcTextDescription->isChecked(), chbxAddcTextDescription->isChecked(), QStringLiteral("text"),
                 pnlAddcTextDescription->color()};
    for (const TPacketColourRow& r : kPacketColourRows)
        log.hexPacket.*r.field = (this->*r.panel)->color();
    log.UseOwnColorsForHeader = chbx_UseOwnColorsForHeader->isChecked();
    log.AddSeparatorInHeader = chbx_AddSeparatorInHeader->isChecked();
    log.AddBracketsInHeader = chbx_AddBracketsInHeader->isChecked();
    log.HeaderDataSeparatorType = cbx_HeaderDataSeparatorType->currentIndex();
    log.HeaderData_Custom = ed_HeaderData_CustomSeparator->text();
    log.BracketsType = cbx_BracketsType->currentIndex();
    log.HumanLog_Save = chbx_SaveHLOn->isChecked();
    log.HumanLog_RowCount = rowCountOf(ed_SaveHLOn, 1000);
    log.HexLog_Save = chbx_SaveHEXLogOn->isChecked();
    log.HexLog_RowCount = rowCountOf(ed_SaveHEXLogOn, 1000);
    log.LastScript = ed_LastScript->text();
    log.LoadLastScript = chbx_LoadLastScript->isChecked();
    log.EnableLogging = tsw_EnableLogging->isChecked();
    return log;
}

void TLogSettingsPage::handle_Column(const TLogColumnControls& c)
{
    const bool on = c.add->isChecked();
    if (!on)
        c.addDescription->setChecked(false);
    c.addDescription->setEnabled(on);
    c.description->setEnabled(on);
}

void TLogSettingsPage::handle_AllColumns()
{
    for (const TLogColumnControls* c : columns())
        handle_Column(*c);
}

void TLogSettingsPage::chbx_UseOwnColorsForHeaderHandler()
{
    const bool on = chbx_UseOwnColorsForHeader->isChecked();
    for (TColorPanel* p : {unicID.color, repeatIndex.color, dateTime.color, command.color}) {
        p->setEnabled(on);
        p->setVisible(on);
    }
    pnlAddcHEXDescription->setVisible(on);
    pnlAddcTextDescription->setVisible(on);
}

void TLogSettingsPage::cbx_HeaderDataSeparatorTypeChange()
{
    static const QString kTexts[] = {QString(), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"),
                                     QStringLiteral("\t\t")};
    const int index = cbx_HeaderDataSeparatorType->currentIndex();
    if (index >= 0 && index < 5)
        ed_HeaderData_CustomSeparator->setText(kTexts[index]);
    ed_HeaderData_CustomSeparator->setEnabled(index == 5);
    if (ed_HeaderData_CustomSeparator->isVisible() && ed_HeaderData_CustomSeparator->isEnabled())
        ed_HeaderData_CustomSeparator->setFocus();
}

void TLogSettingsPage::set_SwitchLook(bool on)
{
    tsw_EnableLogging->setText(on ? QStringLiteral("Logging - On") : QStringLiteral("Logging - Off"));
    // a palette, as the colour panels have: a style sheet is costly to apply
    QPalette p = tsw_EnableLogging->palette();
    p.setColor(QPalette::Button, toQColor(on ? kSwitchOn : kSwitchOff));
    tsw_EnableLogging->setPalette(p);
    if (tsw_EnableLogging->isChecked() != on)
        tsw_EnableLogging->setChecked(on);
}

void TLogSettingsPage::set_DefaultLogValues()
{
    set_SwitchLook(true);
    for (QCheckBox* b : {chbx_UseOwnColorsForHeader, chbxAddcHEXDescription, chbxAddcTextDescription, type.add,
                         unicID.add, repeatIndex.add, dateTime.add, command.add})
        b->setChecked(true);
    for (QCheckBox* b : {type.addDescription, unicID.addDescription, repeatIndex.addDescription,
                         dateTime.addDescription, command.addDescription, chbx_AddSeparatorInHeader})
        b->setChecked(false);
    ed_HeaderData_CustomSeparator->setText(QStringLiteral(";"));
    cbx_HeaderDataSeparatorType->setCurrentIndex(4);
    chbx_AddBracketsInHeader->setChecked(true);
    cbx_BracketsType->setCurrentIndex(0);
    // clang-format off
    const std::pair<TColorPanel*, TColor> colours[] = {
        {pnlTypeDescription_R, 0xFFBA75}, {pnlHexHeaderColor, 0xFFBA75}, {pnlHexFooterColor, 0xFFBA75},
        {pnlTypeDescription_A, 0x008000}, {pnlAddcHEXDescription, 0x008000}, {pnlAddcTextDescription, 0x008000},
        {dateTime.color, 0x008000},
        {pnlDataColor, 0x0080FF},
        {pnlErrorColor, 0x0000FF},
        {type.color, 0xC0C0C0}, {repeatIndex.color, 0xC0C0C0},
        {unicID.color, 0xFF8080},
        {command.color, 0x808080},
    };
    // clang-format on
    for (const auto& [panel, colour] : colours)
        panel->set_Color(colour);
}
