// The traffic panes and the log settings: the exceptions log, header options,
// colours, the logging switch, clearing, saving, loading and automatic saving.
#include "shell/gui/TfmMainForm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/TAppSettings.h"
#include "shell/TLogHeaderControls.h"
#include "shell/TLogOptions.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TColorPanel.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TScriptPage.h"
#include "shell/gui/TScriptSettingsPage.h"
#include "shell/gui/TSettingsPage.h"
#include "support/LoggedFailures.h"
#include "support/TFDMisc.h"
#include "support/TFormatSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString withDelimiter(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

void TfmMainForm::connect_Log()
{
    TLogSettingsPage& p = logPage();
    for (const TLogColumnControls* c : p.columns())
        connect(c->add, &QCheckBox::clicked, this, [this, c] {
            logPage().handle_Column(*c);
            header_ColumnsChanged();
        });
    for (QCheckBox* b : {p.chbxAddcHEXDescription, p.chbxAddcTextDescription})
        connect(b, &QCheckBox::clicked, this, &TfmMainForm::header_ColumnsChanged);
    connect(p.chbx_UseOwnColorsForHeader, &QCheckBox::clicked, this, [this] {
        header_ColumnsChanged();
        logPage().chbx_UseOwnColorsForHeaderHandler();
        sync_LogOptions();
    });
    connect(p.cbx_HeaderDataSeparatorType, &QComboBox::currentIndexChanged, this, [this] {
        if (dm.fromSettings)
            return;
        logPage().cbx_HeaderDataSeparatorTypeChange();
        calculateSeparatorInHeader();
    });
    connect(p.ed_HeaderData_CustomSeparator, &QLineEdit::textChanged, this, [this] {
        if (!dm.fromSettings)
            calculateSeparatorInHeader();
    });
    connect(p.cbx_BracketsType, &QComboBox::currentIndexChanged, this, [this] {
        if (!dm.fromSettings)
            calculateSeparatorInHeader();
    });
    connect(p.chbx_AddSeparatorInHeader, &QCheckBox::clicked, this, &TfmMainForm::calculateSeparatorInHeader);
    for (TColorPanel* panel : p.colorPanels())
        connect(panel, &QPushButton::clicked, this, [this, panel] { colorPanel_Clicked(panel); });
    connect(p.tsw_EnableLogging, &QPushButton::clicked, this, [this](bool on) { set_enableLogging(on); });
    connect(p.chbx_SaveHLOn, &QCheckBox::clicked, this, [this](bool on) { dm.logOptions().saveHLOn = on; });
    connect(p.chbx_SaveHEXLogOn, &QCheckBox::clicked, this, [this](bool on) { dm.logOptions().saveHEXLogOn = on; });
    connect(p.btn_DefaultLogValues, &QPushButton::clicked, this, &TfmMainForm::btn_DefaultLogValuesClick);

    TScriptPage* s = scriptPage;
    connect(s->btn_ClearHumanLog, &QPushButton::clicked, this, [this] { clear_Pane(scriptPage->reHumanLog); });
    connect(s->btn_ClearHEXLog, &QPushButton::clicked, this, [this] { clear_Pane(scriptPage->reHEXLog); });
    connect(s->btn_SaveHumanLogAs, &QPushButton::clicked, this, [this] { save_Pane(scriptPage->reHumanLog); });
    connect(s->btn_SaveHEXLog, &QPushButton::clicked, this, [this] { save_Pane(scriptPage->reHEXLog); });
    connect(s->btn_LoadHumanLog, &QPushButton::clicked, this, [this] { load_Pane(scriptPage->reHumanLog); });
    connect(s->btn_LoadHEXLog, &QPushButton::clicked, this, [this] { load_Pane(scriptPage->reHEXLog); });

    TLogOptions& o = dm.logOptions();
    o.repaint = [this] { repaint(); };
    o.processMessages = [] { QApplication::processEvents(); };
    o.addLog = [this](const QString& text) { addLog(text); };
    o.autoSaveHumanLog = [this] { autoSaveHumanLog(); };
    o.autoSaveHEXLog = [this] { autoSaveHEXLog(); };
}

void TfmMainForm::sync_LogOptions()
{
    TLogOptions& o = dm.logOptions();
    o.useOwnColorsForHeader = logPage().chbx_UseOwnColorsForHeader->isChecked();
    o.saveHLOn = logPage().chbx_SaveHLOn->isChecked();
    o.saveHEXLogOn = logPage().chbx_SaveHEXLogOn->isChecked();
}

// ---- Exceptions log and panes -----------------------------------------------------

void TfmMainForm::addLog(const QString& logMessage)
{
    try {
        TRichLogPane* pane = scriptPage->re_Exceptions;
        const QString stamp = TFormatSettings::global().DateTimeToStr(QDateTime::currentDateTime());
        if (pane->lineCount() > 0)
            pane->initForSniff();
        pane->add_Text(QLatin1Char('[') + stamp + QStringLiteral("]: ") + logMessage, 0);
    } catch (...) {
        log_CaughtException(QStringLiteral("TfmMainForm.addLog (") + logMessage + QLatin1Char(')'));
    }
    if (!scriptPage->tabVisible(scriptPage->tsExceptions))
        scriptPage->set_TabVisible(scriptPage->tsExceptions, true);
    repaint();
}

QString TfmMainForm::addBrackets(const QString& theSource) const
{
    return dm.logOptions().addBrackets(theSource);
}

void TfmMainForm::initForSniff(TRichLogPane* pane)
{
    try {
        pane->initForSniff();
    } catch (const std::exception& e) {
        addLog(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::scrollToEnd(TRichLogPane* pane)
{
    pane->scrollToEnd();
}

void TfmMainForm::clear_Pane(TRichLogPane* pane)
{
    if (settingsPage->scriptPage->chbx_ClearScriptWithoutQuestion->isChecked() ||
        question_DefaultNo(QStringLiteral("Сигурни ли сте?")))
        pane->clear();
    initForSniff(pane);
}

QString TfmMainForm::logFolderForDialogs() const
{
    const TMyFolders& f = dm.settings().myFolders;
    const QString log = f.default_.Log.trimmed();
    return QDir(log).exists() ? log : f.program_Folder;
}

void TfmMainForm::save_Pane(TRichLogPane* pane)
{
    const QString file = dialogs.saveFile(this, logFolderForDialogs());
    QString error;
    if (!file.isEmpty() && !pane->saveToFile(file, &error))
        alert(error);
}

void TfmMainForm::load_Pane(TRichLogPane* pane)
{
    const QString file = dialogs.openFile(this, logFolderForDialogs());
    QString error;
    if (!file.isEmpty() && !pane->loadFromFile(file, &error))
        alert(error);
}

// ---- Automatic saving -------------------------------------------------------------

void TfmMainForm::autoSaveHumanLog()
{
    autoSave(scriptPage->reHumanLog, logPage().ed_SaveHLOn, saveHLOnCounter, "autoSaveDATLog_");
}

void TfmMainForm::autoSaveHEXLog()
{
    autoSave(scriptPage->reHEXLog, logPage().ed_SaveHEXLogOn, saveHEXLogOnCounter, "autoSaveHEXLog_");
}

void TfmMainForm::autoSave(TRichLogPane* pane, QLineEdit* rowsEdit, int32_t& counter, const char* prefix)
{
    if (pane->lineCount() < TLogSettingsPage::rowCountOf(rowsEdit, 10000))
        return;
    QLineEdit* folderEdit = logPage().ed_LogFolder;
    QString& folder = dm.settings().myFolders.default_.Log;
    if (folderEdit->text() != folder) {
        folder = withDelimiter(folderEdit->text());
        if (folderEdit->text() != folder)
            folderEdit->setText(folder);
    }
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        pane->initForSniff();
        pane->add_Text(QStringLiteral("No acces to folder:\"") + folder + QLatin1Char('"'), 0);
        return;
    }
    ++counter;
    const QString name = folder + QLatin1String(prefix) +
        TFDMisc::padString(QString::number(counter), QStringLiteral("0"), 5, pcLeft) + QLatin1Char('_') +
        TFDMisc::DateAndTimeToFilename() + QStringLiteral(".rtf");
    QString error;
    if (!pane->saveToFile(name, &error)) {
        addLog(error);
        return;
    }
    pane->clear();
    initForSniff(pane);
}

// ---- Header options ----------------------------------------------------------------

void TfmMainForm::header_ColumnsChanged()
{
    dm.logOptions().headerExisting = Tsdm::calculateHeaderExisting(logHeaderControls());
}

void TfmMainForm::calculateSeparatorInHeader()
{
    TLogOptions& o = dm.logOptions();
    o.hasSeparatorInHeader = logPage().chbx_AddSeparatorInHeader->isChecked();
    o.separatorInHeader = logPage().ed_HeaderData_CustomSeparator->text();
}

void TfmMainForm::calculateBrackets()
{
    TLogOptions& o = dm.logOptions();
    o.hasBracketsInHeader = logPage().chbx_AddBracketsInHeader->isChecked();
    const int index = logPage().cbx_BracketsType->currentIndex();
    if (index >= 0 && index <= 3)
        o.bracketsType = TBracketsType(index);
}

QString TfmMainForm::get_LogSeparator() const
{
    switch (logPage().cbx_HeaderDataSeparatorType->currentIndex()) {
    case -1:
        return QStringLiteral("\t");
    case 0:
        return QString();
    case 1:
        return QStringLiteral(" ");
    case 2:
        return QStringLiteral("  ");
    case 3:
        return QStringLiteral("\t");
    case 4:
        return QStringLiteral("\t\t");
    default:
        return logPage().ed_HeaderData_CustomSeparator->text();
    }
}

TLogHeaderControls TfmMainForm::logHeaderControls() const
{
    const TLogSettingsPage& p = logPage();
    TLogHeaderControls c;
    c.tsw_EnableLogging = p.tsw_EnableLogging->isChecked();
    c.chbx_UseOwnColorsForHeader = p.chbx_UseOwnColorsForHeader->isChecked();
    c.chbxAddcHEXDescription = p.chbxAddcHEXDescription->isChecked();
    c.chbxAddcTextDescription = p.chbxAddcTextDescription->isChecked();
    c.chbxAddcType = p.type.add->isChecked();
    c.chbxAddUnicID = p.unicID.add->isChecked();
    c.chbx_AddcRepeatIndex = p.repeatIndex.add->isChecked();
    c.chbxAddcDateTime = p.dateTime.add->isChecked();
    c.chbxAddcCommand = p.command.add->isChecked();
    c.chbxAddcTypeDescription = p.type.addDescription->isChecked();
    c.chbxAddUnicIDDescription = p.unicID.addDescription->isChecked();
    c.chbx_AddcRepeatIndexDescription = p.repeatIndex.addDescription->isChecked();
    c.chbxAddcDateTimeDescription = p.dateTime.addDescription->isChecked();
    c.chbxAddcCommandDescription = p.command.addDescription->isChecked();
    c.chbx_AddSeparatorInHeader = p.chbx_AddSeparatorInHeader->isChecked();
    c.ed_HeaderData_CustomSeparator = p.ed_HeaderData_CustomSeparator->text();
    c.cbx_HeaderDataSeparatorType = p.cbx_HeaderDataSeparatorType->currentIndex();
    c.chbx_AddBracketsInHeader = p.chbx_AddBracketsInHeader->isChecked();
    c.cbx_BracketsType = p.cbx_BracketsType->currentIndex();
    c.pnlTypeDescription_R = p.pnlTypeDescription_R->color();
    c.pnlHexHeaderColor = p.pnlHexHeaderColor->color();
    c.pnlHexFooterColor = p.pnlHexFooterColor->color();
    c.pnlTypeDescription_A = p.pnlTypeDescription_A->color();
    c.pnlAddcHEXDescription = p.pnlAddcHEXDescription->color();
    c.pnlAddcTextDescription = p.pnlAddcTextDescription->color();
    c.pnlDateTimeDescription = p.dateTime.color->color();
    c.pnlDataColor = p.pnlDataColor->color();
    c.pnlErrorColor = p.pnlErrorColor->color();
    c.pnlTypeDescription = p.type.color->color();
    c.pnlRepeatIndexDescription = p.repeatIndex.color->color();
    c.pnlUnicIDColor = p.unicID.color->color();
    c.pnlCommandDescription = p.command.color->color();
    return c;
}

void TfmMainForm::set_LogHeaderControls(const TLogHeaderControls& c)
{
    // In the order of the defaults table; each change runs the control's own handler.
    TLogSettingsPage& p = logPage();
    auto setBox = [](QCheckBox* box, bool on) {
        if (box->isChecked() != on)
            box->click();
    };
    if (p.tsw_EnableLogging->isChecked() != c.tsw_EnableLogging)
        p.tsw_EnableLogging->click();
    setBox(p.chbx_UseOwnColorsForHeader, c.chbx_UseOwnColorsForHeader);
    setBox(p.chbxAddcHEXDescription, c.chbxAddcHEXDescription);
    setBox(p.chbxAddcTextDescription, c.chbxAddcTextDescription);
    setBox(p.type.add, c.chbxAddcType);
    setBox(p.unicID.add, c.chbxAddUnicID);
    setBox(p.repeatIndex.add, c.chbx_AddcRepeatIndex);
    setBox(p.dateTime.add, c.chbxAddcDateTime);
    setBox(p.command.add, c.chbxAddcCommand);
    setBox(p.type.addDescription, c.chbxAddcTypeDescription);
    setBox(p.unicID.addDescription, c.chbxAddUnicIDDescription);
    setBox(p.repeatIndex.addDescription, c.chbx_AddcRepeatIndexDescription);
    setBox(p.dateTime.addDescription, c.chbxAddcDateTimeDescription);
    setBox(p.command.addDescription, c.chbxAddcCommandDescription);
    setBox(p.chbx_AddSeparatorInHeader, c.chbx_AddSeparatorInHeader);
    p.ed_HeaderData_CustomSeparator->setText(c.ed_HeaderData_CustomSeparator);
    p.cbx_HeaderDataSeparatorType->setCurrentIndex(c.cbx_HeaderDataSeparatorType);
    setBox(p.chbx_AddBracketsInHeader, c.chbx_AddBracketsInHeader);
    p.cbx_BracketsType->setCurrentIndex(c.cbx_BracketsType);
    p.pnlTypeDescription_R->set_Color(c.pnlTypeDescription_R);
    p.pnlHexHeaderColor->set_Color(c.pnlHexHeaderColor);
    p.pnlHexFooterColor->set_Color(c.pnlHexFooterColor);
    p.pnlTypeDescription_A->set_Color(c.pnlTypeDescription_A);
    p.pnlAddcHEXDescription->set_Color(c.pnlAddcHEXDescription);
    p.pnlAddcTextDescription->set_Color(c.pnlAddcTextDescription);
    p.dateTime.color->set_Color(c.pnlDateTimeDescription);
    p.pnlDataColor->set_Color(c.pnlDataColor);
    p.pnlErrorColor->set_Color(c.pnlErrorColor);
    p.type.color->set_Color(c.pnlTypeDescription);
    p.repeatIndex.color->set_Color(c.pnlRepeatIndexDescription);
    p.unicID.color->set_Color(c.pnlUnicIDColor);
    p.command.color->set_Color(c.pnlCommandDescription);
}

void TfmMainForm::btn_DefaultLogValuesClick()
{
    TLogHeaderControls c = logHeaderControls();
    sdm.set_Default_LogValues(c);
    set_LogHeaderControls(c);
}

void TfmMainForm::colorPanel_Clicked(TColorPanel* panel)
{
    if (const auto chosen = dialogs.chooseColor(this, panel->color()))
        panel->set_Color(*chosen);
    if (set_VCLToSettings() && dm.appSettings().save_Settings() != 0)
        addLog(QStringLiteral("The settings were not saved to ") + dm.appSettings().saveError());
    set_SnifferFromCheckBoxes();
}

// ---- Logging switch and the link's traffic monitor ---------------------------------

bool TfmMainForm::enableLogging() const
{
    return dm.logOptions().enableLogging;
}

void TfmMainForm::set_enableLogging(bool value)
{
    dm.logOptions().enableLogging = value;
    set_LoggingSwitch();
}

void TfmMainForm::set_LoggingSwitch()
{
    const bool on = dm.logOptions().enableLogging;
    logPage().set_SwitchLook(on);
    if (TSniffer* monitor = dm.fCore().activeSniffer())
        monitor->set_Active(on);
}

void TfmMainForm::calculateSnifferValues()
{
    try {
        if (TSniffer* monitor = dm.fCore().activeSniffer()) {
            monitor->set_Active(dm.logOptions().enableLogging);
            monitor->set_calc_Header_ToDevice(false);
            monitor->set_calc_Header_FromDevice(false);
            monitor->set_saveToFile_isOn(false);
            monitor->set_settingsFolder(dm.settings().myFolders.settings.Sniffer);
        }
        set_SnifferFromCheckBoxes();
        dm.fCore().dd().set_CodePage(1251);
        header_ColumnsChanged();
        dm.logOptions().logSepparator = get_LogSeparator();
        calculateSeparatorInHeader();
        calculateBrackets();
        sync_LogOptions();
    } catch (const std::exception& e) {
        addLog(QStringLiteral("TfmMainForm.calculateSnifferValues: ") + QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::set_SnifferFromCheckBoxes()
{
    TSniffer* monitor = dm.fCore().activeSniffer();
    if (!monitor)
        return;
    const TScryptLog log = logPage().scryptLog();
    auto value = [](TSnifferValueRec& v, const TLogHeaderRec& r) {
        v.addToHeader = r.addToHeader;
        v.addDescriptionToHeader = r.addDescriptionToHeader;
        v.headerDescription = r.headerDescription;
        v.cColor = r.cColor;
    };
    monitor->snifferUIDRec.addToHeader = log.unicID.addToHeader;
    monitor->snifferUIDRec.addDescriptionToHeader = log.unicID.addDescriptionToHeader;
    monitor->snifferUIDRec.headerDescription = log.unicID.headerDescription;
    monitor->snifferUIDRec.cColor = log.unicID.cColor;
    TSnifferValues& v = monitor->values;
    value(v.cRepeatIndex, log.cRepeatIndex);
    value(v.cCommand, log.cCommand);
    value(v.cDateTime, log.cDateTime);
    value(v.cType, log.cType.c);
    v.cType.fromDeviceValue = log.cType.fromDeviceValue;
    v.cType.toDeviceValue = log.cType.toDeviceValue;
    value(v.cHEX, log.cHEX);
    value(v.cText, log.cText);
    const u_DM::THexPacket& c = log.hexPacket;
    THexPacket& h = monitor->hexPacket;
    h.header.color = c.header_Color;
    h.data.color = c.data_Color;
    h.footer.color = c.footer_Color;
    h.errorColor = c.error_Color;
    h.reqwestColor = c.reqwest_Color;
    h.answerColor = c.answer_Color;
    TMyColors& m = monitor->myColors;
    m.hexPacket_HeaderColor = c.header_Color;
    m.hexPacket_DataColor = c.data_Color;
    m.hexPacket_FooterColor = c.footer_Color;
    m.hexPacket_ErrorColor = c.error_Color;
    m.hexPacket_ReqwestColor = c.reqwest_Color;
    m.hexPacket_AnswerColor = c.answer_Color;
    m.values_cTextColor = log.cText.cColor;
    m.values_cHEXColor = log.cHEX.cColor;
    m.values_cTypeColor = log.cType.c.cColor;
    m.values_cDateTimeColor = log.cDateTime.cColor;
    m.values_cCommandColor = log.cCommand.cColor;
    m.values_cRepeatIndexColor = log.cRepeatIndex.cColor;
    m.unicID_Color = log.unicID.cColor;
}
