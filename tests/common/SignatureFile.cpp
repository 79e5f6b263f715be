/*
 * Reads signature files into lines and compares a dump with them, building the text a failed test
 * shows. compare_WithSignature() wants the same lines in the same order; on a mismatch it names
 * the first differing line, then lists what each side lacks through missingFrom() and
 * appendLines().
 */
#include "tests/common/SignatureFile.h"

#include <QFile>
#include <QHash>

namespace {

constexpr int kShownLines = 12;

// Lines of `a` that `b` does not hold as often, in a's order.
QStringList missingFrom(const QStringList& a, const QStringList& b)
{
    // Counts rather than a set, so repeats matter: a = x, x, y against b = x gives x, y.
    QHash<QString, int> counts;
    for (const QString& line : b)
        ++counts[line];
    QStringList missing;
    for (const QString& line : a) {
        if (counts.value(line) > 0)
            --counts[line];
        else
            missing << line;
    }
    return missing;
}

void appendLines(QString& text, const char* heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    text += QStringLiteral("%1 (%2):\n").arg(QLatin1String(heading)).arg(lines.size());
    for (int i = 0; i < lines.size() && i < kShownLines; ++i)
        text += QStringLiteral("  ") + lines[i] + QLatin1Char('\n');
    if (lines.size() > kShownLines)
        text += QStringLiteral("  ...\n");
}

} // namespace

QString testDataPath(const QString& relative)
{
    return QStringLiteral(TILSET_TESTS_DIR "/") + relative;
}

QStringList read_SignatureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines << line;
    }
    return lines;
}

QString compare_WithSignature(const QStringList& dump, const QString& path)
{
    const QStringList expected = read_SignatureFile(path);
    // An unreadable file ends here too, so an empty dump does not pass against it.
    if (expected.isEmpty())
        return QStringLiteral("signature file missing or empty: ") + path;
    if (dump == expected)
        return {};
    QString text = QStringLiteral("%1: %2 lines expected, %3 dumped\n").arg(path).arg(expected.size()).arg(dump.size());
    for (int i = 0; i < expected.size() && i < dump.size(); ++i) {
        if (expected[i] != dump[i]) {
            // The number counts kept lines from 1, so it falls behind the file's own numbering
            // after a comment or an empty line.
            text += QStringLiteral("first difference at line %1:\n  expected: %2\n  dumped:   %3\n")
                        .arg(i + 1)
                        .arg(expected[i], dump[i]);
            break;
        }
    }
    // When only the order differs both lists are empty and add nothing.
    appendLines(text, "only in the signature", missingFrom(expected, dump));
    appendLines(text, "only in the dump", missingFrom(dump, expected));
    return text;
}
