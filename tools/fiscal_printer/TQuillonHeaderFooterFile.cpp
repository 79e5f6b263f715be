#include "tools/fiscal_printer/TQuillonHeaderFooterFile.h"

#include "support/TCodePageLines.h"
#include "support/TFDMisc.h"
#include "support/TSingleByteCodePage.h"
#include "tools/common/TToolTextFile.h"

#include <algorithm>

namespace {

QString blankWhenEmpty(const QString& line)
{
    return line.trimmed().isEmpty() ? QStringLiteral(" ") : line;
}

// Text that shows: a character other than a blank (a no-break space too), a control or
// a format character (a soft hyphen).
bool visible(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) {
        return !ch.isSpace() && ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format;
    });
}

// The line without the format characters code page 1251 cannot hold (zero-width space,
// joiners, marks and isolates of writing direction, invisible operators, tag characters,
// byte-order mark...): they show nothing, and encoded they would become "?", which the
// printer prints. Those the code page holds (the soft hyphen) stay.
QString withoutUnheldFormatCharacters(const QString& line)
{
    static const TSingleByteCodePage* const cp = TSingleByteCodePage::find(1251);
    const auto held = [](char32_t c) { return c <= 0xFFFF && cp->holds(char16_t(c)); };
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        const bool pair = line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(line.at(i), line.at(i + 1)) : line.at(i).unicode();
        const qsizetype units = pair ? 2 : 1;
        if (QChar::category(c) != QChar::Other_Format || held(c))
            out += QStringView(line).mid(i, units);
        i += units;
    }
    return out;
}

} // namespace

QStringList TQuillonHeaderFooterFile::memoLines(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QStringList TQuillonHeaderFooterFile::fileLines(const QString& header, const QString& footer)
{
    QStringList out;
    const QStringList h = memoLines(header);
    for (int k = 0; k < kHeaderLines; ++k)
        out << (header.isEmpty() || k >= h.size() ? QStringLiteral(" ") : blankWhenEmpty(h.at(k)));
    const QStringList f = memoLines(footer);
    if (footer.isEmpty()) {
        out << QStringLiteral(" ") << QStringLiteral(" ");
    } else if (f.size() == 1) {
        out << f.at(0) << QStringLiteral(" ");
    } else {
        out << blankWhenEmpty(f.at(0)) << blankWhenEmpty(f.at(1));
    }
    return out;
}

QByteArray TQuillonHeaderFooterFile::fileBytes(const QString& header, const QString& footer)
{
    QByteArray bytes;
    for (const QString& line : fileLines(header, footer)) {
        const QByteArray encoded = TFDMisc::convert_WideString_ToAnsiString(withoutUnheldFormatCharacters(line), 1251);
        // A line that shows nothing in the code page (accents it drops, format characters,
        // with at most blanks such as a no-break space beside them) is blank as well, decided
        // on what the code page keeps; a line of blanks alone is written as it is.
        const bool dropped = !visible(TFDMisc::convert_AnsiString_ToWideString(encoded, 1251)) &&
                             !line.trimmed().isEmpty();
        bytes += (dropped ? QByteArray(" ") : encoded) + "\r\n";
    }
    return bytes;
}

bool TQuillonHeaderFooterFile::memoTexts(const QByteArray& bytes, QString& header, QString& footer)
{
    const QString text = toolFileText(bytes);
    if (text.contains(QChar(0)))
        return false;
    if (text.isEmpty()) {
        header.clear();
        footer.clear();
        return true;
    }
    const QStringList lines = TCodePageLines::splitLines(text);
    auto lineAt = [&lines](int k) { return k < lines.size() ? lines.at(k) : QStringLiteral(" "); };
    QStringList h, f;
    for (int k = 0; k < kHeaderLines; ++k)
        h << lineAt(k);
    for (int k = kHeaderLines; k < kHeaderLines + kFooterLines; ++k)
        f << lineAt(k);
    header = h.join(u'\n');
    footer = f.join(u'\n');
    return true;
}
