#include "tools/cash_register/kb32/gui/TKB32ClichePage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_01_Clishe.h"

using namespace kb32page;

TKB32ClichePage::TKB32ClichePage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_01_Clishe>(page))
{
    limitColumn(ui_.dbgHeader, 1, TKB32Page::kHeaderLength, TTextWidth::WholeField);
    limitColumn(ui_.dbgFooter, 1, TKB32Page::kHeaderLength, TTextWidth::WholeField);
    onClick(ui_.btnReadClishe, [this] { readCliche(); });
    onClick(ui_.bbtnSetCliche, [this] { logic_.cliche.bbtnSetClicheClick(values()); });
    onClick(ui_.bbtnGetDatePC, [this] {
        ui_.dtpDate->setDate(QDate::currentDate());
        ui_.dtpTime->setTime(QTime::currentTime());
    });
    onClick(ui_.bbtnGetDateECR, [this] {
        TKB32ClicheValues v = values();
        if (logic_.cliche.bbtnGetDateECRClick(v))
            show(v);
    });
    onClick(ui_.bbtnSetDateECR, [this] { logic_.cliche.bbtnSetDateECRClick(values()); });
    onClick(ui_.bbtnPrintDiag1, [this] { logic_.reports.bbtnPrintDiag1Click(); });
    onClick(ui_.bbtnExportCliche, [this] { exportLines(); });
    onClick(ui_.bbtnImportCliche, [this] { importLines(); });
    readWith([this] { readCliche(); });
}

void TKB32ClichePage::formShow(int model)
{
    logic_.cliche.set_Model(model);
    QList<QStringList> rows;
    for (int i = 1; i <= TKB32Cliche::kLines; ++i)
        rows << QStringList{QString::number(i), QString()};
    setRows(ui_.dbgHeader, rows, {0});
    setRows(ui_.dbgFooter, rows, {0});
}

TKB32ClicheValues TKB32ClichePage::values() const
{
    TKB32ClicheValues v;
    for (int i = 0; i < TKB32Cliche::kLines; ++i) {
        v.header[i] = cell(ui_.dbgHeader, i, 1);
        v.footer[i] = cell(ui_.dbgFooter, i, 1);
    }
    v.date = ui_.dtpDate->date();
    v.time = ui_.dtpTime->time();
    return v;
}

void TKB32ClichePage::show(const TKB32ClicheValues& v)
{
    for (int i = 0; i < TKB32Cliche::kLines; ++i) {
        ui_.dbgHeader->item(i, 1)->setText(v.header[i]);
        ui_.dbgFooter->item(i, 1)->setText(v.footer[i]);
    }
    fitColumns(ui_.dbgHeader);
    fitColumns(ui_.dbgFooter);
    if (v.date.isValid())
        ui_.dtpDate->setDate(v.date);
    if (v.time.isValid())
        ui_.dtpTime->setTime(v.time);
}

void TKB32ClichePage::readCliche()
{
    TKB32ClicheValues v = values();
    logic_.cliche.readCliche(v);
    show(v);
}

void TKB32ClichePage::exportLines()
{
    const QString file = fileToSave(QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    QString error;
    if (TKB32Cliche::exportLines(file, values(), error))
        tool_.showInfo(TKB32Cliche::exportedText(file));
    else
        tool_.messages().alert(error);
}

void TKB32ClichePage::importLines()
{
    const QString file = fileToOpen(QStringLiteral("txt (*.txt)"));
    if (file.isEmpty())
        return;
    TKB32ClicheValues v = values();
    QString error;
    if (!TKB32Cliche::importLines(file, v, error))
        tool_.messages().alert(error);
    show(v);
    if (tool_.messages().question(TKB32Cliche::importQuestion(), true, QStringLiteral("Импорт")))
        logic_.cliche.bbtnSetClicheClick(values());
}
