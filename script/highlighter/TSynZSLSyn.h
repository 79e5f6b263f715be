#pragma once
// The highlighter of the script editor. It knows the script language's words,
// comments and strings only roughly and does not run the engine's parser. The
// scanner works line by line (setLine, then Next until GetEol); the state that
// crosses lines (inside a brace or slash-star comment, after an open string)
// is the block state of the editor's document.
#include "script/highlighter/TSynHighlighterAttributes.h"

#include <QString>
#include <QSyntaxHighlighter>
#include <array>
#include <memory>
#include <optional>
#include <vector>

enum TtkTokenKind {
    tkComment,
    tkIdentifier,
    tkKComparisons,
    tkKey,
    tkKSecondWord,
    tkKSpecial,
    tkKTypes,
    tkNull,
    tkSpace,
    tkString,
    tkTest,
    tkUnknown
};

enum TRangeState { rsUnKnown, rsBraceComment, rsCStyleComment, rsString };

class TSynZSLSyn : public QSyntaxHighlighter {
    Q_OBJECT
public:
    static constexpr int identFuncTableSize = 149;

    // An owner that is a text document (an editor's document()) is coloured by it.
    explicit TSynZSLSyn(QObject* owner = nullptr);
    ~TSynZSLSyn() override;

    TSynHighlighterAttributes& CommentAttri() { return *fCommentAttri; }
    TSynHighlighterAttributes& IdentifierAttri() { return *fIdentifierAttri; }
    TSynHighlighterAttributes& KComparisonsAttri() { return *fKComparisonsAttri; }
    TSynHighlighterAttributes& KeyAttri() { return *fKeyAttri; }
    TSynHighlighterAttributes& KSecondWordAttri() { return *fKSecondWordAttri; }
    TSynHighlighterAttributes& KSpecialAttri() { return *fKSpecialAttri; }
    TSynHighlighterAttributes& KTypesAttri() { return *fKTypesAttri; }
    TSynHighlighterAttributes& SpaceAttri() { return *fSpaceAttri; }
    TSynHighlighterAttributes& StringAttri() { return *fStringAttri; }
    TSynHighlighterAttributes& TestAttri() { return *fTestAttri; }
    // The ten attributes in the order they were created.
    int AttrCount() const { return static_cast<int>(fAttributes.size()); }
    TSynHighlighterAttributes* Attribute(int index) const;

    // ---- The highlighter's operations ---------------------------------------------
    TSynHighlighterAttributes* GetDefaultAttribute(int Index) const;
    static QString GetSampleSource();
    bool IsDefaultFilterStored() const;
    const QString& DefaultFilter() const { return fDefaultFilter; }
    void set_DefaultFilter(const QString& filter) { fDefaultFilter = filter; }
    static QString GetFriendlyLanguageName();
    static QString GetLanguageName();
    static QString GetKeyWords(int TokenKind = 0);
    static bool IsIdentChar(QChar AChar);

    // ---- Scanning ------------------------------------------------------------------
    void setLine(const QString& line);
    bool GetEol() const;
    void Next();
    TRangeState GetRange() const { return fRange; }
    void SetRange(TRangeState Value) { fRange = Value; }
    void ResetRange() { fRange = rsUnKnown; }
    TtkTokenKind GetTokenID() const { return fTokenID; }
    int GetTokenKind() const { return static_cast<int>(fTokenID); }
    TSynHighlighterAttributes* GetTokenAttribute() const;
    QString GetToken() const;
    int GetTokenPos() const { return fTokenPos; }

    // The keyword hash of a word as written, before the table's size is applied.
    static quint32 HashKey(QStringView word);

    static inline const QString allFilesFilter = QStringLiteral("All files (*.*)|*.*");

protected:
    void highlightBlock(const QString& text) override;

private:
    TSynHighlighterAttributes* addAttribute(const QString& name, const QString& friendlyName, int style,
                                            std::optional<QColor> foreground, std::optional<QColor> background);
    void scanBraceComment();
    void scanCStyleComment();
    void scanComment(const QString& closing);
    void scanLineEnd();
    void scanSpace();
    void scanString();
    void scanSlash();
    void scanIdentifier();
    TtkTokenKind keywordKind(QStringView word) const;
    QChar at(int i) const;

    TRangeState fRange = rsUnKnown;
    TtkTokenKind fTokenID = tkNull;
    std::array<int, identFuncTableSize> fIdentFuncTable{}; // keyword index per slot, -1: none
    QString fLine; // the line and its closing zero character
    int fRun = 0;
    int fTokenPos = 0;
    QString fDefaultFilter;

    std::vector<std::unique_ptr<TSynHighlighterAttributes>> fAttributes;
    TSynHighlighterAttributes* fCommentAttri = nullptr;
    TSynHighlighterAttributes* fIdentifierAttri = nullptr;
    TSynHighlighterAttributes* fKComparisonsAttri = nullptr;
    TSynHighlighterAttributes* fKeyAttri = nullptr;
    TSynHighlighterAttributes* fKSecondWordAttri = nullptr;
    TSynHighlighterAttributes* fKSpecialAttri = nullptr;
    TSynHighlighterAttributes* fKTypesAttri = nullptr;
    TSynHighlighterAttributes* fSpaceAttri = nullptr;
    TSynHighlighterAttributes* fStringAttri = nullptr;
    TSynHighlighterAttributes* fTestAttri = nullptr;
};
