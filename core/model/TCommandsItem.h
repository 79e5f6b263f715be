#pragma once
#include "core/CoreTypes.h"
#include "core/model/TAdditionalDelimiters.h"
#include "core/model/TIOParameters.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TCustomCommands;
class TFiscalDevice;
struct TAnswerSecret;

// One command of a description: its numbers, three names, parameters and the
// flags that steer checking and parsing. Execute is the typed road of the command:
// check the inputs, write the input text, exchange, parse the answer.
class TCommandsItem {
public:
    explicit TCommandsItem(TCustomCommands* table = nullptr);
    TCommandsItem(const TCommandsItem&) = delete;
    // Copies the other command's numbers, names, flags and parameters; the command
    // stays in its table, its lists with the table's owner, and is prepared afresh.
    TCommandsItem& operator=(const TCommandsItem& other);

    // The core that owns the table; nullptr when the table has none.
    TFiscalDevice* core() const;
    TCustomCommands* table() const { return fTable; }

    TIOParameters iParams;
    TIOParameters oParams;
    TAdditionalDelimiters AdditionalDelimiters;
    QString GroupName;
    bool CheckOutput = false;
    bool CheckInput = true;
    bool VisibleForExport = true;
    TParsingCaseType ParsingCase = pct_StandartDelimiters;
    // With standard delimiters: the last output takes the answer from its field to
    // the end instead of its field alone (a free text that may hold a separator).
    bool LastOutputTakesRest = false;
    QString iString; // the input text of the last Prepare
    QString oString; // the answer text of the last exchange

    int iParamsCount() const { return iParams.Count(); }
    int oParamsCount() const { return oParams.Count(); }

    const QString& HumanName() const { return fHumanName; }
    const QString& HumanName2() const { return fHumanName2; }
    const QString& HumanName3() const { return fHumanName3; }
    void set_HumanName(const QString& value);
    void set_HumanName2(const QString& value);
    void set_HumanName3(const QString& value);

    // Writing a number also names the command "command<V>Variant<v>Version<r>".
    int Value() const { return fValue; }
    std::uint16_t Variant() const { return fVariant; }
    std::uint16_t Version() const { return fVersion; }
    void set_Value(int value);
    void set_Variant(std::uint16_t value);
    void set_Version(std::uint16_t value);
    // All three numbers at once, named once; `rename` false when names follow.
    void set_Numbers(int value, std::uint16_t variant, std::uint16_t version, bool rename = true);

    bool prepared() const { return fPrepared; }
    // The values of secret inputs, as they may appear in the traffic.
    QStringList secretTexts() const;
    // Where the answer carries the values of secret outputs, as the parsing will
    // find them (see answerPartOf in the source for what cannot be located).
    std::vector<TAnswerSecret> secretAnswerParts() const;

    bool Prepare();
    bool Execute();

private:
    void rename_FromNumbers();
    void nameChanged();

    // Input side.
    bool check_InputParams();
    bool check_Input(const TIOItem& item);
    bool build_InputString();

    // Output side.
    bool prepare_OutputParams();
    bool has_PositionDelimiter() const;
    bool has_PedalOutput() const;
    std::optional<TAnswerSecret> answerPartOf(int output) const;
    bool parse_Answer();
    void parse_ByDelimiters();
    void parse_PedalOutput();
    void parse_FromAnswerList();
    QString answerFrom(int field) const;
    bool parse_BGKLEN(bool threeFields);
    bool check_OutputParams();
    bool check_Output(const TIOItem& item);

    void setCode(int code) const;
    int code() const;
    QString expandSymbol(const QString& text) const;
    QString expandSymbols(const QString& text) const;
    QStringList* delimiters() const;
    QStringList* answerFields() const;

    TCustomCommands* fTable;
    bool fPrepared = false;
    QString fHumanName;
    QString fHumanName2;
    QString fHumanName3;
    std::uint16_t fVersion = 0;
    std::uint16_t fVariant = 0;
    int fValue = 0;
};
