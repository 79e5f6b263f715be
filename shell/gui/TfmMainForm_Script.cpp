// The script page: the editor's buttons, running the script or the selection,
// the error report, loading and saving script files.
#include "shell/gui/TfmMainForm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "script/TScriptEngine.h"
#include "script/highlighter/TSynZSLSyn.h"
#include "shell/TLogOptions.h"
#include "shell/Tdm.h"
#include "shell/gui/TLogSettingsPage.h"
#include "shell/gui/TRichLogPane.h"
#include "shell/gui/TRtfReader.h"
#include "shell/gui/TRtfWriter.h"
#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "shell/gui/TScriptSettingsPage.h"
#include "shell/gui/TSettingsPage.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextBlock>

namespace {

void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("\"%1\": %2").arg(fileName, file.errorString()).toStdString());
    return file.readAll();
}

} // namespace

void TfmMainForm::connect_Script()
{
    TScriptPage* s = scriptPage;
    connect(s->SynEdit1, &QPlainTextEdit::textChanged, this, &TfmMainForm::update_ScriptButtons);
    // Off while a tool's operation holds the device, back when it ends.
    connect(&dm.deviceUse(), &TDeviceUse::changed, this, &TfmMainForm::update_ScriptButtons);
    connect(s->btn_ExecuteScrypt, &QPushButton::clicked, this, &TfmMainForm::btn_ExecuteScryptClick);
    connect(s->btn_ExecuteSelected, &QPushButton::clicked, this, &TfmMainForm::btn_ExecuteSelectedClick);
    connect(s->btn_LoadScriptFromFile, &QPushButton::clicked, this, &TfmMainForm::btn_LoadScriptFromFileClick);
    connect(s->btn_SaveScriptAs, &QPushButton::clicked, this, &TfmMainForm::btn_SaveScriptAsClick);
    connect(s->btn_SaveScript, &QPushButton::clicked, this, &TfmMainForm::btn_SaveScriptClick);
    connect(s->btn_ClearScript, &QPushButton::clicked, this, &TfmMainForm::btn_ClearScriptClick);
    connect(s->cbx_SelectionMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        const TSelectionMode modes[] = {TSelectionMode::smColumns, TSelectionMode::smLines, TSelectionMode::smNormal};
        if (index >= 0 && index < 3)
            scriptPage->SynEdit1->set_SelectionMode(modes[index]);
    });
    connect(logPage().chbx_LoadLastScript, &QCheckBox::clicked, this, [this](bool on) { fLoadLastScript = on; });
}

void TfmMainForm::set_ZSLPart()
{
    saveHLOnCounter = 0;
    saveHEXLogOnCounter = 0;
    scriptPage->set_TabVisible(scriptPage->tsExceptions, false);
    dm.fCore().set_CommunicationType(ct_RS232);
    dm.logOptions().weHaveWaitEvent = false;
    scriptPage->show_Tab(scriptPage->ts_SimpleScript);
    fLoadLastScript = false;
    fLastScriptLoaded = false;
    fLastScriptFileName.clear();
    fHighlighter = std::make_unique<TSynZSLSyn>();
    fHighlighter->setDocument(scriptPage->SynEdit1->document());
    set_MyFolders();
    changeDirection = toOpenConnection;
    scriptPage->pnl_ProgressBar->setVisible(false);
    scriptPage->SynEdit1->clear();
}

bool TfmMainForm::scriptLinkOpen() const
{
    TFiscalDevice& core = dm.fCore();
    switch (core.CommunicationType()) {
    case ct_RS232:
        return core.RS232().Active();
    case ct_TCPIP:
        return core.TCPIP().Active();
    default:
        return false;
    }
}

void TfmMainForm::update_ScriptButtons()
{
    TScriptPage* s = scriptPage;
    const QString text = s->SynEdit1->toPlainText();
    QPushButton* run[] = {s->btn_ExecuteScrypt, s->btn_ExecuteSelected};
    if (text.trimmed().isEmpty()) {
        for (QPushButton* b : {s->btn_ExecuteScrypt, s->btn_ExecuteSelected, s->btn_SaveScript, s->btn_SaveScriptAs})
            b->setEnabled(false);
        return;
    }
    s->btn_SaveScript->setEnabled(text != fLastScriptValue);
    s->btn_SaveScriptAs->setEnabled(text != fLastScriptValue);
    TFiscalDevice& core = dm.fCore();
    const TCommunicationType type = core.CommunicationType();
    auto setRun = [&](bool enabled) {
        for (QPushButton* b : run)
            b->setEnabled(enabled);
    };
    // Off for the whole run, whatever the editor does meanwhile: the run holds the device
    // as the window, so the device counts as free for it.
    if (fScriptRuns || type == ct_Unknown || !dm.deviceUse().freeFor(TDeviceUser::window)) {
        setRun(false);
        return;
    }
    if (!core.ocoecModeOn() || changeDirection == toCloseConnection) {
        if (type == ct_RS232 || type == ct_TCPIP)
            setRun(scriptLinkOpen());
        return;
    }
    // Opened and closed around each command: a serial link opens when the run starts.
    if (type == ct_RS232 || (type == ct_TCPIP && core.TCPIP().Active()))
        setRun(true);
}

bool TfmMainForm::scryptFlag() const
{
    return dm.logOptions().scryptFlag;
}

void TfmMainForm::set_lastScriptValue(const QString& value)
{
    fLastScriptValue = value;
    const bool saved = !fLastScriptFileName.isEmpty() && fLastScriptSaved;
    scriptPage->btn_SaveScript->setEnabled(!saved);
    scriptPage->btn_SaveScriptAs->setEnabled(!saved);
}

void TfmMainForm::disable_ScriptButtons()
{
    for (QPushButton* b : {scriptPage->btn_ClearScript, scriptPage->btn_ExecuteSelected, scriptPage->btn_ExecuteScrypt})
        b->setEnabled(false);
}

bool TfmMainForm::check_ScriptNotEmpty(bool selection)
{
    if (scriptPage->SynEdit1->toPlainText().trimmed().isEmpty()) {
        alert(QStringLiteral("За мен лично... този скрипт е нищо работа! Моля - първо напишете някоя умна команда за "
                             "изпълнение!"));
        return false;
    }
    if (selection && scriptPage->SynEdit1->selectedScriptText().trimmed().isEmpty()) {
        alert(QStringLiteral("За да може да се изпълни нещо... моля селектирайте нещо в този скрипт и натиснете този "
                             "бутон след това!"));
        return false;
    }
    return true;
}

void TfmMainForm::prepare_ScriptRun()
{
    TScriptPage* s = scriptPage;
    const TScriptSettingsPage* b = settingsPage->scriptPage;
    calculateSnifferValues();
    initForSniff(s->reHumanLog);
    initForSniff(s->reHEXLog);
    QWidget* tabs[] = {s->ts_SimpleScript, s->ts_HumanLog, s->ts_HEXLog};
    const int start = b->cbx_GotoPageAfterScriptStart->currentIndex();
    if (start >= 0 && start < 3)
        s->show_Tab(tabs[start]);
    if (b->chbx_ClearHumanLogBeforeStart->isChecked())
        s->reHumanLog->clear();
    if (b->chbx_ClearHEXLogBeforeStart->isChecked())
        s->reHEXLog->clear();
    initForSniff(s->reHumanLog);
    initForSniff(s->reHEXLog);
    TScriptEngine& engine = dm.script_();
    engine.set_stopOnError(b->chbx_stopOnError->isChecked());
    engine.set_interruptExecution(false);
    engine.set_trimLine_BeforeExecution(b->chbx_TrimLineBeforeExecution->isChecked());
    goto_ScriptStartPage();
}

void TfmMainForm::goto_ScriptStartPage()
{
    TScriptPage* s = scriptPage;
    switch (settingsPage->scriptPage->cbx_GotoPageAfterScriptStart->currentIndex()) {
    case 0:
        s->show_Tab(s->ts_SimpleScript);
        if (s->SynEdit1->isVisible() && s->SynEdit1->isEnabled())
            s->SynEdit1->setFocus();
        break;
    case 1:
    case 2: {
        const bool human = settingsPage->scriptPage->cbx_GotoPageAfterScriptStart->currentIndex() == 1;
        TRichLogPane* pane = human ? s->reHumanLog : s->reHEXLog;
        s->show_Tab(human ? s->ts_HumanLog : s->ts_HEXLog);
        pane->setFocus();
        scrollToEnd(pane);
        initForSniff(pane);
        break;
    }
    default:
        break;
    }
}

void TfmMainForm::btn_ExecuteScryptClick()
{
    // The script holds the device while it runs: no tool starts an operation in its pauses.
    // The engine runs one script at a time: a click at a turn of a run starts nothing.
    const TDeviceUse::THold use(&dm.deviceUse(), TDeviceUser::window);
    if (fBusy || fScriptRuns || !use || !scriptLinkOpen())
        return;
    disable_ScriptButtons();
    dm.logOptions().scryptFlag = true;
    if (check_ScriptNotEmpty(false))
        run_Script(scriptPage->SynEdit1->toPlainText(), false);
    scriptPage->lbMess->clear();
    scriptPage->prb_->setValue(0);
    scriptPage->btn_ClearScript->setEnabled(true);
    update_ScriptButtons();
    dm.logOptions().scryptFlag = false;
    repaint();
}

void TfmMainForm::btn_ExecuteSelectedClick()
{
    const TDeviceUse::THold use(&dm.deviceUse(), TDeviceUser::window);
    if (fBusy || fScriptRuns || !use)
        return;
    disable_ScriptButtons();
    if (check_ScriptNotEmpty(true)) {
        dm.logOptions().scryptFlag = true;
        run_Script(scriptPage->SynEdit1->selectedScriptText(), true);
    }
    scriptPage->lbMess->clear();
    scriptPage->prb_->setValue(0);
    scriptPage->btn_ClearScript->setEnabled(true);
    update_ScriptButtons();
    dm.logOptions().scryptFlag = false;
    repaint();
}

void TfmMainForm::run_Script(const QString& text, bool selection)
{
    prepare_ScriptRun();
    TScriptEngine& engine = dm.script_();
    {
        const QScopedValueRollback<bool> running(fScriptRuns, true);
        // While a row's exchange waits for the device's answer the window gets its turn
        // at most every kConnectTurnMs; a close or a disconnect asked for interrupts the
        // run and ends that wait at once, nothing more of the exchange being sent.
        QElapsedTimer turned;
        turned.start();
        const Tdm::TWaitTurn before = dm.set_WaitTurn([&engine, &turned] {
            if (turned.elapsed() >= Tdm::kConnectTurnMs) {
                engine.pump();
                turned.start();
            }
            return !engine.interruptExecution();
        });
        const auto restore = qScopeGuard([this, &before] { dm.set_WaitTurn(before); });
        engine.execute_Scrypt(text);
    }
    if (fClosed) {
        // The window closed meanwhile and interrupted the run: nothing more is shown.
        QMetaObject::invokeMethod(this, &TfmMainForm::end_Program, Qt::QueuedConnection);
        return;
    }
    // A run stopped by a disconnect asked for (its row failing on the closed link) or by
    // the script itself reports nothing, as a stopped run.
    const TEngineStatus status = engine.engineStatus();
    if (!engine.interruptExecution() && status != es_Stopped && status != es_SuccesfullyFinished)
        show_ScriptError(selection);
}

void TfmMainForm::interrupt_ScriptRun()
{
    if (fScriptRuns)
        dm.script_().set_interruptExecution(true);
}

void TfmMainForm::show_ScriptError(bool selection)
{
    const TErrContainer& errors = dm.err_();
    const int code = errors.LastErrorCode();
    const int row = dm.script_().currentIndex();
    if (code == rc::ScriptInterrupted) {
        show_ScriptErrorLine(selection);
        return;
    }
    QString report =
        QStringLiteral("Last error code: %1\r\nDescription: %2\r\n\r\n").arg(code).arg(errors.LastErrorMessage());
    if (!selection)
        report += QStringLiteral("Look at line (%1):\r\n\"%2\"")
                      .arg(row)
                      .arg(scriptPage->SynEdit1->document()->findBlockByNumber(row).text());
    const TScriptSettingsPage* b = settingsPage->scriptPage;
    switch (b->cbx_OnStatusErrorGotoPage->currentIndex()) {
    case 0:
        show_PageByTag(tag_StatusBytes);
        break;
    case 1:
        show_ScriptErrorLine(selection);
        break;
    default:
        break;
    }
    if (b->chbx_ShowStatusError->isChecked())
        alert(report);
    if (b->chbx_AddStatusErrorToLog->isChecked())
        addLog(report);
}

void TfmMainForm::show_ScriptErrorLine(bool selection)
{
    scriptPage->show_Tab(scriptPage->ts_SimpleScript);
    scriptPage->SynEdit1->setFocus();
    if (!selection)
        scriptPage->SynEdit1->selectRow(dm.script_().currentIndex());
}

// ---- Files ------------------------------------------------------------------------

QString TfmMainForm::scriptFolderForDialogs() const
{
    const TMyFolders& f = dm.settings().myFolders;
    const QString script = f.default_.Script.trimmed();
    return QDir(script).exists() ? script : f.program_Folder;
}

void TfmMainForm::load_ScriptFile(const QString& fileName, bool show)
{
    TScriptEditor* editor = scriptPage->SynEdit1;
    // Read first: a file that cannot be read raises here and leaves the editor's
    // (perhaps unsaved) text as it was.
    const QByteArray bytes = readFile(fileName);
    QString text;
    if (QFileInfo(fileName).suffix().toLower().contains(QLatin1String("rtf")))
        text = plainText_OfRows(TRtfReader::read(bytes).rows);
    else
        text = plainText_OfRows(rows_OfPlainText(TRtfReader::plainText(bytes)));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    editor->clear();
    editor->setPlainText(text);
    fLastScriptFileName = fileName;
    logPage().ed_LastScript->setText(fileName);
    fLastScriptLoaded = true;
    fLastScriptSaved = true;
    set_lastScriptValue(editor->toPlainText());
    if (show) {
        scriptPage->show_Tab(scriptPage->ts_SimpleScript);
        editor->setFocus();
        update_ScriptButtons();
    }
}

void TfmMainForm::save_ScriptFile(const QString& fileName)
{
    const QString text = scriptPage->SynEdit1->toPlainText();
    if (fileName.toLower().contains(QLatin1String(".rtf")))
        writeFile(fileName, TRtfWriter::write(rows_OfPlainText(text)));
    else
        writeFile(fileName, text.toUtf8());
    fLastScriptLoaded = true;
    fLastScriptFileName = fileName;
    fLastScriptSaved = true;
    set_lastScriptValue(text);
}

void TfmMainForm::btn_LoadScriptFromFileClick()
{
    const QString file = dialogs.openFile(this, scriptFolderForDialogs());
    if (file.isEmpty())
        return;
    try {
        load_ScriptFile(file, true);
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::btn_SaveScriptAsClick()
{
    const QString file = dialogs.saveFile(this, scriptFolderForDialogs());
    if (file.isEmpty())
        return;
    try {
        save_ScriptFile(file);
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::btn_SaveScriptClick()
{
    try {
        if (QFileInfo(fLastScriptFileName).isFile()) {
            save_ScriptFile(fLastScriptFileName);
            return;
        }
        const QString file = dialogs.saveFile(this, scriptFolderForDialogs());
        if (file.isEmpty())
            return;
        save_ScriptFile(file);
        logPage().ed_LastScript->setText(fLastScriptFileName);
    } catch (const std::exception& e) {
        alert(QString::fromUtf8(e.what()));
    }
}

void TfmMainForm::btn_ClearScriptClick()
{
    if (settingsPage->scriptPage->chbx_ClearScriptWithoutQuestion->isChecked() ||
        question_DefaultNo(QStringLiteral("Сигурни ли сте?")))
        scriptPage->SynEdit1->clear();
    update_ScriptButtons();
}
