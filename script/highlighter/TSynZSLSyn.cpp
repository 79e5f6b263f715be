#include "script/highlighter/TSynZSLSyn.h"

#include <QTextDocument>

namespace {

struct KeywordRow {
    const char* word;
    TtkTokenKind kind;
};

// In the order of the keyword text.
// clang-format off
constexpr KeywordRow keywordRows[] = {
    {"*", tkKSpecial}, {":", tkKSpecial}, {"^", tkKSpecial},
    {"<", tkKComparisons}, {"<=", tkKComparisons}, {"<>", tkKComparisons}, {"=", tkKComparisons},
    {">", tkKComparisons}, {">=", tkKComparisons},
    {"bool", tkKTypes}, {"boolean", tkKTypes}, {"break", tkKey}, {"byte", tkKTypes}, {"concat", tkKey},
    {"date_separator", tkKSecondWord}, {"date_time", tkKSecondWord}, {"datetime", tkKTypes},
    {"day", tkKSecondWord}, {"dec", tkKey}, {"decdate", tkKey}, {"decimal_separator", tkKSecondWord},
    {"else", tkKey}, {"execute", tkKey}, {"exit_question", tkKey}, {"false", tkKey},
    {"fieldby", tkKSecondWord}, {"get", tkKey}, {"goto", tkKey}, {"hour", tkKSecondWord}, {"if", tkKey},
    {"if_question", tkKey}, {"inc", tkKey}, {"incdate", tkKey}, {"int", tkKTypes}, {"integer", tkKTypes},
    {"left", tkKSecondWord}, {"long_date_format", tkKSecondWord}, {"long_time_format", tkKSecondWord},
    {"min", tkKSecondWord}, {"month", tkKSecondWord}, {"no", tkKSecondWord}, {"output", tkKSecondWord},
    {"padingwith", tkKey}, {"padvar", tkKey}, {"print", tkKey}, {"real", tkKTypes},
    {"right", tkKSecondWord}, {"sec", tkKSecondWord}, {"set", tkKey},
    {"short_date_format", tkKSecondWord}, {"short_time_format", tkKSecondWord}, {"show", tkKey},
    {"string", tkKTypes}, {"then", tkKey}, {"time_separator", tkKSecondWord}, {"to", tkKey},
    {"true", tkKey}, {"var", tkKey}, {"varandvalue", tkKSecondWord}, {"varinput", tkKSecondWord},
    {"vars", tkKSecondWord}, {"word", tkKTypes}, {"year", tkKSecondWord}, {"yes", tkKSecondWord},
};
// clang-format on

constexpr quint32 hashFactor = 933;
constexpr quint32 charFactor = 185;

const QColor navy(0, 0, 128), maroon(128, 0, 0), blue(0, 0, 255), red(255, 0, 0), teal(0, 128, 128), green(0, 128, 0),
    silver(192, 192, 192), white(255, 255, 255);

bool isSpaceCode(ushort c)
{
    return c >= 1 && c <= 32;
}

} // namespace

TSynZSLSyn::TSynZSLSyn(QObject* owner) : QSyntaxHighlighter(owner), fDefaultFilter(allFilesFilter)
{
    using A = TSynHighlighterAttributes;
    fCommentAttri = addAttribute("Comment", "Comment", A::fsItalic, navy, std::nullopt);
    fIdentifierAttri = addAttribute("Identifier", "Identifier", 0, std::nullopt, std::nullopt);
    fKComparisonsAttri = addAttribute("KComparisons", "KComparisons", A::fsBold, maroon, white);
    fKeyAttri = addAttribute("ReservedWord", "Reserved Word", A::fsBold, blue, white);
    fKSecondWordAttri = addAttribute("KSecondWord", "KSecondWord", A::fsBold, maroon, white);
    fKSpecialAttri = addAttribute("KSpecial", "KSpecial", A::fsBold, red, white);
    fKTypesAttri = addAttribute("KTypes", "KTypes", A::fsBold, teal, white);
    fSpaceAttri = addAttribute("Space", "Space", 0, std::nullopt, std::nullopt);
    fStringAttri = addAttribute("String", "String", 0, green, std::nullopt);
    fTestAttri = addAttribute("Test", "Test", A::fsItalic | A::fsUnderline, blue, silver);
    fIdentFuncTable.fill(-1);
    for (int i = 0; i < static_cast<int>(std::size(keywordRows)); ++i)
        fIdentFuncTable[HashKey(QString::fromLatin1(keywordRows[i].word)) % identFuncTableSize] = i;
    setLine(QString());
    // owned by the editor's document, it colours that document
    if (auto* document = qobject_cast<QTextDocument*>(owner))
        setDocument(document);
}

TSynZSLSyn::~TSynZSLSyn() = default;

TSynHighlighterAttributes* TSynZSLSyn::addAttribute(const QString& name, const QString& friendlyName, int style,
                                                    std::optional<QColor> foreground, std::optional<QColor> background)
{
    auto attribute = std::make_unique<TSynHighlighterAttributes>(name, friendlyName);
    attribute->set_Style(style);
    attribute->set_Foreground(foreground);
    attribute->set_Background(background);
    attribute->set_OnChange([this] { rehighlight(); });
    fAttributes.push_back(std::move(attribute));
    return fAttributes.back().get();
}

TSynHighlighterAttributes* TSynZSLSyn::Attribute(int index) const
{
    return index >= 0 && index < AttrCount() ? fAttributes[index].get() : nullptr;
}

// ---- Operations -----------------------------------------------------------------------

TSynHighlighterAttributes* TSynZSLSyn::GetDefaultAttribute(int Index) const
{
    switch (Index) {
    case 0:
        return fCommentAttri;
    case 1:
        return fIdentifierAttri;
    case 2:
        return fKeyAttri;
    case 3:
        return fStringAttri;
    case 4:
        return fSpaceAttri;
    default:
        return nullptr;
    }
}

bool TSynZSLSyn::IsDefaultFilterStored() const
{
    return fDefaultFilter != allFilesFilter;
}

QString TSynZSLSyn::GetFriendlyLanguageName()
{
    return QStringLiteral("ZSL");
}

QString TSynZSLSyn::GetLanguageName()
{
    return QStringLiteral("ZSL");
}

QString TSynZSLSyn::GetKeyWords(int)
{
    QStringList words;
    for (const KeywordRow& row : keywordRows)
        words << QString::fromLatin1(row.word);
    return words.join(u',');
}

bool TSynZSLSyn::IsIdentChar(QChar AChar)
{
    const ushort c = AChar.unicode();
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
}

quint32 TSynZSLSyn::HashKey(QStringView word)
{
    quint32 h = 0;
    for (QChar c : word)
        h = h * hashFactor + quint32(c.unicode()) * charFactor;
    return h;
}

TSynHighlighterAttributes* TSynZSLSyn::GetTokenAttribute() const
{
    switch (fTokenID) {
    case tkComment:
        return fCommentAttri;
    case tkIdentifier:
    case tkUnknown:
        return fIdentifierAttri;
    case tkKComparisons:
        return fKComparisonsAttri;
    case tkKey:
        return fKeyAttri;
    case tkKSecondWord:
        return fKSecondWordAttri;
    case tkKSpecial:
        return fKSpecialAttri;
    case tkKTypes:
        return fKTypesAttri;
    case tkSpace:
        return fSpaceAttri;
    case tkString:
        return fStringAttri;
    case tkTest:
        return fTestAttri;
    case tkNull:
        break;
    }
    return nullptr;
}

// ---- Scanning -----------------------------------------------------------------------------

void TSynZSLSyn::setLine(const QString& line)
{
    fLine = line + QChar(0);
    fRun = 0;
    fTokenPos = 0;
    fTokenID = tkNull;
}

bool TSynZSLSyn::GetEol() const
{
    return fRun >= fLine.size(); // one past the line, its closing zero scanned
}

QChar TSynZSLSyn::at(int i) const
{
    return i < fLine.size() ? fLine[i] : QChar(0);
}

QString TSynZSLSyn::GetToken() const
{
    const int end = std::min<int>(fRun, static_cast<int>(fLine.size()) - 1);
    return fLine.mid(fTokenPos, std::max(0, end - fTokenPos));
}

void TSynZSLSyn::Next()
{
    fTokenPos = fRun;
    if (fRange == rsBraceComment) {
        scanBraceComment();
        return;
    }
    if (fRange == rsCStyleComment) {
        scanCStyleComment();
        return;
    }
    const ushort c = at(fRun).unicode();
    if (c == 0 || c == '\n' || c == '\r')
        scanLineEnd();
    else if (isSpaceCode(c))
        scanSpace();
    else if (c == '"')
        scanString();
    else if (c == '/')
        scanSlash();
    else if (IsIdentChar(QChar(c)) && !(c >= '0' && c <= '9'))
        scanIdentifier();
    else if (c == '{') {
        ++fRun;
        fRange = rsBraceComment;
        fTokenID = tkComment;
    } else {
        ++fRun;
        fTokenID = tkUnknown;
    }
}

void TSynZSLSyn::scanLineEnd()
{
    const ushort c = at(fRun).unicode();
    fTokenID = c == 0 ? tkNull : tkSpace;
    ++fRun;
    if (c == '\r' && at(fRun) == u'\n')
        ++fRun;
}

void TSynZSLSyn::scanSpace()
{
    fTokenID = tkSpace;
    while (fRun < fLine.size() - 1 && isSpaceCode(at(fRun).unicode()))
        ++fRun;
}

void TSynZSLSyn::scanString()
{
    fTokenID = tkString;
    fRange = rsString;
    ++fRun;
    while (fRun < fLine.size() - 1) {
        const QChar c = at(fRun++);
        if (c == u'"') {
            fRange = rsUnKnown;
            return;
        }
    }
}

void TSynZSLSyn::scanSlash()
{
    ++fRun;
    if (at(fRun) == u'*') {
        ++fRun;
        fRange = rsCStyleComment;
        fTokenID = tkComment;
        return;
    }
    fTokenID = tkIdentifier;
}

void TSynZSLSyn::scanIdentifier()
{
    while (IsIdentChar(at(fRun)))
        ++fRun;
    fTokenID = keywordKind(QStringView(fLine).mid(fTokenPos, fRun - fTokenPos));
}

TtkTokenKind TSynZSLSyn::keywordKind(QStringView word) const
{
    const quint32 slot = HashKey(word) % identFuncTableSize;
    const int index = fIdentFuncTable[slot];
    if (index < 0)
        return tkIdentifier;
    const KeywordRow& row = keywordRows[index];
    return word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0 ? row.kind : tkIdentifier;
}

void TSynZSLSyn::scanBraceComment()
{
    scanComment(QStringLiteral("}"));
}

void TSynZSLSyn::scanCStyleComment()
{
    scanComment(QStringLiteral("*/"));
}

// The comment runs to its closing text, or to the line's end, where the range stays.
void TSynZSLSyn::scanComment(const QString& closing)
{
    const ushort c = at(fRun).unicode();
    if (c == 0 || c == '\n' || c == '\r') {
        scanLineEnd();
        return;
    }
    fTokenID = tkComment;
    const qsizetype end = QStringView(fLine).left(fLine.size() - 1).indexOf(closing, fRun);
    if (end < 0) {
        while (fRun < fLine.size() - 1 && at(fRun) != u'\n' && at(fRun) != u'\r')
            ++fRun;
        return;
    }
    fRun = static_cast<int>(end + closing.size());
    fRange = rsUnKnown;
}

void TSynZSLSyn::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    SetRange(previous < 0 ? rsUnKnown : static_cast<TRangeState>(previous));
    setLine(text);
    while (!GetEol()) {
        Next();
        const TSynHighlighterAttributes* attribute = GetTokenAttribute();
        const int length = std::min(fRun, static_cast<int>(text.size())) - fTokenPos;
        if (attribute && length > 0)
            setFormat(fTokenPos, length, attribute->format());
    }
    setCurrentBlockState(static_cast<int>(GetRange()));
}

QString TSynZSLSyn::GetSampleSource()
{
    static const char* const rows[] = {
        "{ Sample source for the demo highlighter }",
        "",
        "This highlighter will recognize the words Hello and",
        "World as keywords. It will also highlight \"Strings\".",
        "",
        "And a special keyword type: SynEdit",
        "",
        "/* This style of comments is also highlighted */",
        "var:string:new_serial_number:",
        "var:integer:first_number:1",
        "var:integer:second_number:1000",
        "var:string:harmlessVar:1",
        "",
        "^Тест за събиране на продобавяне на стойност към променлива",
        "*5,label1",
        "\tset:var:new_serial_number:",
        "\t//Добавяне на префикс",
        "\tconcat:varandvalue:new_serial_number:KAZ",
        "\t//Добавяне на първа част от номера",
        "\tconcat:vars:new_serial_number:first_number",
        "\t//Добавяне на данни",
        "\tconcat:varandvalue:new_serial_number:AH",
        "\t//Добавяне на втора част от номера",
        "\tconcat:vars:new_serial_number:second_number",
        "\t//Добавяне на суфикс",
        "\tconcat:varandvalue:new_serial_number:STAN",
        "\t//На това място можем например да изпратим команда за запис на сериен новер",
        "\tshow:var:new_serial_number",
        "\t//В този случай демонстрираме безобидна команда",
        "\texecute:varinput:90:harmlessVar",
        "\t//calculations\t",
        "\tinc:var:first_number:1",
        "\tdec:var:second_number:100",
        ":label1",
    };
    QStringList lines;
    for (const char* row : rows)
        lines << QString::fromUtf8(row);
    return lines.join(QStringLiteral("\r\n"));
}
