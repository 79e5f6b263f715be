/*
 * Turns rows into an RTF byte string in two passes: the first gathers the distinct run colours,
 * the second writes the paragraphs and refers to each colour by its place in that table. Both
 * passes read the same rows, so the second finds each colour it looks up. Run text goes through
 * escaped(), which keeps it from being read as control words or group braces.
 */
#include "shell/gui/TRtfWriter.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TColor> colourTable(const TRtfRows& rows)
{
    std::vector<TColor> colours;
    for (const TRtfRow& row : rows)
        for (const TRtfRun& run : row.runs)
            if (std::find(colours.begin(), colours.end(), run.color) == colours.end())
                colours.push_back(run.color);
    return colours;
}

// The lowest byte of the colour is red: 0x0000FF gives \red255\green0\blue0; and bits above the
// low 24 are dropped.
QByteArray colourEntry(TColor c)
{
    return "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF) + "\\blue" +
        QByteArray::number((c >> 16) & 0xFF) + ';';
}

} // namespace

QByteArray TRtfWriter::escaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            // The escape takes exactly two hex digits, hence the padding: 0x0A becomes \'0a.
            out += "\\'" + QByteArray::number(int(c), 16).rightJustified(2, '0');
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // Signed 16-bit value as RTF wants it; "?" is the fallback for old readers.
            out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
        }
    }
    return out;
}

QByteArray TRtfWriter::write(const TRtfRows& rows)
{
    const std::vector<TColor> colours = colourTable(rows);
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n";
    out += "{\\colortbl ;";
    for (const TColor c : colours)
        out += colourEntry(c);
    out += "}\r\n{\\*\\generator " + QByteArray(generatorName) + ";}\\viewkind4\r\n";
    for (const TRtfRow& row : rows) {
        out += "\\pard\\plain\\f0";
        for (const TRtfRun& run : row.runs) {
            if (run.text.isEmpty())
                continue;
            // Entry 0 of the table is the "auto" colour.
            const auto index = std::find(colours.begin(), colours.end(), run.color) - colours.begin() + 1;
            // \fs counts half points, so size 9 is written as \fs18. The space after \b or \b0
            // ends the control word and is not part of the text.
            out += "{\\fs" + QByteArray::number(run.pointSize * 2) + "\\cf" + QByteArray::number(index) +
                (run.bold ? "\\b " : "\\b0 ") + escaped(run.text) + '}';
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}
