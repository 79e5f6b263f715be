#pragma once
// The pages "Дата и клише" (ten header and ten footer lines, the device clock),
// "Данъчни ставки" (the eight tax rates) and "Формат на бона" (the receipt-format
// variables) of the X-series tool below their forms.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

struct TKB32ClicheValues {
    QStringList header = QStringList(10, QString()); // fdmt_Header rows 1..10
    QStringList footer = QStringList(10, QString()); // fdmt_Footer rows 1..10
    QDate date; // dtpDate
    QTime time; // dtpTime
};

struct TKB32VatValues {
    std::array<bool, 8> allowed{}; // cbxVAT1..8 on "Разрешена"
    std::array<QString, 8> rates; // edVAT_1..8
    std::array<bool, 8> rateEnabled{};
    TKB32VatValues() { rates.fill(QStringLiteral("0.00")); }
};

// The receipt-format controls: lists by index hold -1 for none, lists by text the text ("" none).
struct TKB32FormatValues {
    bool chbxPrintDuplicate = false, chbxPrintBarcode = false, chbxPrintCurrency = false, chbxPrintExchange = false,
         chbxPrintLogo = false, chbxPrintDoveritel = false, chbxPrintVAT = false, chbxAutoPaperCut = false,
         chbxLogoPrint_footer = false;
    int cbxPrintContrast = -1; // "0".."20", index = value
    QString cbxServiceBons, cbxBarcoreHeight, cbx_HeaderMinLines, cbxFooterEmptyLines;
    int cbx_PrintColumns_X = -1;
    int printColumnsCount = 0; // the entries the model's list has
    int cbxPaperCuttingType = -1, cbxLineSpacing = -1, cbxFontType = -1;
};

class TKB32Cliche : public TKB32Page {
public:
    static constexpr int kLines = 10;
    static constexpr int kLineLength = 64; // the device's header and footer lines
    // The refusal of the first header or footer line that may not go out (empty: all may).
    static QString linesRefusal(const TKB32ClicheValues& v);
    using TKB32Page::TKB32Page;

    // The settings record's model decides the print-width and paper-cut variables.
    void set_Model(int model) { model_ = model; }
    // Whether daylight-saving time is in force now (the clock's " DST"); the system's answer by default.
    std::function<bool()> isDst;

    void readCliche(TKB32ClicheValues& v);
    bool bbtnSetClicheClick(const TKB32ClicheValues& v);
    // Whether the device holds sums of the current daily report: any of the answer's sums
    // 1 to 7 (decimal texts, the fields after them left) above zero; a refusal: no;
    // nothing, with an alert naming the command, when its answer cannot tell.
    std::optional<bool> has_AccumulatedSums();
    static bool exportLines(const QString& fileName, const TKB32ClicheValues& v, QString& error);
    // Empties every row, then fills them from the file; false (rows empty) when it cannot be read.
    static bool importLines(const QString& fileName, TKB32ClicheValues& v, QString& error);
    static const QString& importQuestion();
    static QString exportedText(const QString& fileName) { return QStringLiteral("Успешен експорт към\r\n") + fileName; }

    bool bbtnGetDateECRClick(TKB32ClicheValues& v);
    bool bbtnSetDateECRClick(const TKB32ClicheValues& v);
    // The clock's data of command 61.
    static QString dateTimeText(const QDate& date, const QTime& time, bool dst);

    // The eight groups' rates into v, true once all eight are read; a group the device
    // does not answer ends the reading (false) with v as it was. Raises "Exception in
    // method "readVATs":<message>" to its caller instead of showing it.
    bool readVATs(TKB32VatValues& v);
    // Nothing is sent, with tooltext::taxRatesNotRead, until a reading of the rates has
    // succeeded.
    bool bbtnSetVATClick(const TKB32VatValues& v);

    bool readBONFormat(TKB32FormatValues& v);
    bool bbtnSetBonFormatClick(const TKB32FormatValues& v);

    static const QString& accumulatedSumsText();

private:
    bool readPrintColumns(TKB32FormatValues& v);
    bool printerGroup() const;
    bool registerGroup() const;
    bool readClock(TKB32ClicheValues& v);
    // The clock of command 62's answer into the pickers; a garbled one is alerted (false).
    bool clockOf(const TToolReply& r, TKB32ClicheValues& v) const;
    static QString clockWhere();
    bool writeLines(const QString& name, const QStringList& lines);

    int model_ = 0;
    bool vatsRead_ = false; // a reading of the tax rates has succeeded
};
