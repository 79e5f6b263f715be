#include "shell/gui/TRtfReader.h"

#include "shell/gui/TRtfWriter.h"
#include "support/TSingleByteCodePage.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

// Groups whose text is not part of the document's text.
constexpr std::array kSkippedDestinations = {"fonttbl",    "stylesheet",
                                             "info",       "pict",
                                             "object",     "header",
                                             "footer",     "headerl",
                                             "headerr",    "headerf",
                                             "footerl",    "footerr",
                                             "footerf",    "fldinst",
                                             "listtable",  "listoverridetable",
                                             "rsidtbl",    "xmlnstbl",
                                             "filetbl",    "revtbl",
                                             "themedata",  "colorschememapping",
                                             "datastore",  "latentstyles",
                                             "pgdsctbl",   "footnote",
                                             "annotation", "bkmkstart",
                                             "bkmkend",    "nonshppict",
                                             "shppict",    "objdata",
                                             "field0"};

struct TGroupState {
    TRtfRun format;
    bool skip = false;
    bool colourTable = false;
    bool generator = false;
    int unicodeSkip = 1;
};

class TRtfParser {
public:
    explicit TRtfParser(QByteArrayView bytes) : in_(bytes) { }

    TRtfDocument run()
    {
        states_.push_back({});
        while (pos_ < in_.size() && !states_.empty()) {
            const char c = in_[pos_++];
            if (c == '{')
                states_.push_back(states_.back());
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlSequence();
            else if (c != '\r' && c != '\n')
                byte(quint8(c));
        }
        if (states_.empty())
            states_.push_back({}); // more groups closed than opened: the text after them is lost
        flushBytes();
        if (!row_.runs.empty())
            endRow();
        TRtfDocument document;
        document.ownFormat = generator_.trimmed() == QLatin1String(TRtfWriter::generatorName);
        document.rows = std::move(rows_);
        if (!document.ownFormat)
            stripFormatting(document.rows);
        return document;
    }

private:
    TGroupState& state() { return states_.back(); }

    void closeGroup()
    {
        flushBytes();
        states_.pop_back();
    }

    void controlSequence()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(quint8(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && std::isalpha(quint8(in_[pos_])))
            ++pos_;
        const QByteArray word = in_.sliced(start, pos_ - start).toByteArray();
        bool hasParam = false;
        int param = 0;
        const qsizetype numberStart = pos_;
        if (pos_ < in_.size() && in_[pos_] == '-')
            ++pos_;
        while (pos_ < in_.size() && std::isdigit(quint8(in_[pos_])))
            ++pos_;
        if (pos_ > numberStart && !(pos_ == numberStart + 1 && in_[numberStart] == '-')) {
            hasParam = true;
            param = in_.sliced(numberStart, pos_ - numberStart).toByteArray().toInt();
        } else {
            pos_ = numberStart;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        controlWord(word, hasParam, param);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            if (pos_ + 2 > in_.size())
                return;
            bool ok = false;
            const int value = in_.sliced(pos_, 2).toByteArray().toInt(&ok, 16);
            pos_ += 2;
            if (ok)
                byte(quint8(value));
            break;
        }
        case '*':
            state().skip = true; // an unknown "\\*" destination is ignored
            pendingIgnorable_ = true;
            break;
        case '~':
            character(u'\u00A0');
            break;
        case '_':
            character(u'-');
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        case '-':
            break;
        default:
            byte(quint8(c)); // "\\", "{", "}"
        }
    }

    void controlWord(const QByteArray& word, bool hasParam, int param)
    {
        if (pendingIgnorable_) {
            pendingIgnorable_ = false;
            if (word == "generator") {
                state().generator = true;
                state().skip = false;
                return;
            }
        }
        if (word == "bin") {
            pos_ = std::min(in_.size(), pos_ + std::max(0, param));
            return;
        }
        if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end()) {
            state().skip = true;
            return;
        }
        if (word == "colortbl") {
            state().colourTable = true;
            state().skip = true;
            colours_.clear();
            return;
        }
        if (state().colourTable) {
            colourWord(word, param);
            return;
        }
        formatWord(word, hasParam, param);
    }

    void colourWord(const QByteArray& word, int param)
    {
        const int shift = word == "red" ? 0 : word == "green" ? 8 : word == "blue" ? 16 : -1;
        if (shift >= 0)
            colour_ |= (param & 0xFF) << shift;
    }

    void formatWord(const QByteArray& word, bool hasParam, int param)
    {
        TRtfRun& f = state().format;
        if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page")
            paragraph();
        else if (word == "tab" || word == "cell")
            character(u'\t');
        else if (word == "u")
            unicode(param);
        else if (word == "uc")
            state().unicodeSkip = std::max(0, param);
        else if (word == "ansicpg")
            codePage_ = TSingleByteCodePage::find(quint32(param));
        else if (word == "plain")
            f = TRtfRun{};
        else if (word == "b")
            f.bold = !hasParam || param != 0;
        else if (word == "fs" && param > 0)
            f.pointSize = param / 2;
        else if (word == "cf")
            f.color = param >= 0 && param < qsizetype(colours_.size()) ? colours_[param] : 0;
        else if (word == "emdash")
            character(u'\u2014');
        else if (word == "endash")
            character(u'\u2013');
        else if (word == "bullet")
            character(u'\u2022');
        else if (word == "lquote")
            character(u'\u2018');
        else if (word == "rquote")
            character(u'\u2019');
        else if (word == "ldblquote")
            character(u'\u201C');
        else if (word == "rdblquote")
            character(u'\u201D');
    }

    // \uN is a signed 16-bit number (some writers give it unsigned). A value
    // outside both ranges, or 0, is no character of the text: the escape is
    // dropped, and its fallback is skipped all the same.
    void unicode(int value)
    {
        if (value >= -32768 && value <= 65535 && value != 0)
            character(char16_t(value < 0 ? value + 65536 : value));
        skipFallback_ = state().unicodeSkip;
    }

    void byte(quint8 b)
    {
        if (state().colourTable) {
            if (b == ';') {
                colours_.push_back(colour_); // an entry without values is the "auto" colour
                colour_ = 0;
            }
            return;
        }
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (state().generator) {
            if (b != ';')
                generator_ += QChar(b);
            return;
        }
        if (state().skip)
            return;
        bytes_ += char(b);
    }

    void character(char16_t c)
    {
        if (state().skip || state().colourTable || state().generator)
            return;
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        flushBytes();
        append(QString(QChar(c)));
    }

    void flushBytes()
    {
        if (bytes_.isEmpty())
            return;
        const TSingleByteCodePage* cp = codePage_ ? codePage_ : TSingleByteCodePage::find(1252);
        const QString text = cp ? cp->decode(bytes_) : QString::fromLatin1(bytes_);
        bytes_.clear();
        append(text);
    }

    void append(const QString& text)
    {
        const TRtfRun& f = state().format;
        if (!row_.runs.empty() && row_.runs.back().sameFormat(f)) {
            row_.runs.back().text += text;
            return;
        }
        TRtfRun run = f;
        run.text = text;
        row_.runs.push_back(run);
    }

    void paragraph()
    {
        if (state().skip || state().colourTable)
            return;
        flushBytes();
        endRow();
    }

    void endRow()
    {
        rows_.push_back(std::move(row_));
        row_ = {};
    }

    static void stripFormatting(TRtfRows& rows)
    {
        for (TRtfRow& row : rows) {
            TRtfRun plain;
            plain.text = row.text();
            row.runs = {plain};
        }
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    std::vector<TGroupState> states_;
    QByteArray bytes_;
    TRtfRow row_;
    TRtfRows rows_;
    std::vector<TColor> colours_;
    TColor colour_ = 0;
    bool pendingIgnorable_ = false;
    int skipFallback_ = 0;
    QString generator_;
    const TSingleByteCodePage* codePage_ = nullptr;
};

} // namespace

QString TRtfReader::plainText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    const TSingleByteCodePage* cp = TSingleByteCodePage::find(1251);
    return cp ? cp->decode(bytes) : QString::fromLatin1(bytes);
}

bool TRtfReader::isRtf(QByteArrayView bytes)
{
    return QByteArrayView(bytes).trimmed().startsWith("{\\rtf");
}

TRtfDocument TRtfReader::read(QByteArrayView bytes)
{
    if (!isRtf(bytes)) {
        TRtfDocument plain;
        if (!bytes.isEmpty())
            plain.rows = rows_OfPlainText(plainText(bytes));
        return plain;
    }
    return TRtfParser(bytes).run();
}
