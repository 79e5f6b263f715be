// Reads arbitrary bytes as the header-and-footer text file of each configuration
// tool, its text read as every tool reads such a file (a byte-order mark, else valid
// UTF-8, else code page 1251): the fiscal-printer tool's eight lines and the twenty
// lines of both cash-register tools. Every line read is one line of the file: none
// holds a CR, an LF or a NUL, and the lines are as many as the tool has. What a tool
// writes of them (in code page 1251) reads back the same, unless those bytes happen
// to be valid UTF-8 as well, which the reading then takes them for.
#include "tools/cash_register/CrRoutines.h"
#include "tools/fiscal_printer/TQuillonHeaderFooterFile.h"

#include "support/TCodePageLines.h"
#include "support/TSingleByteCodePage.h"
#include "tools/common/TToolTextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kCashRegisterLines = 10; // the header's and the footer's of both tools

void checkLines(const QStringList& lines, int count)
{
    if (lines.size() != count)
        __builtin_trap();
    for (const QString& line : lines)
        if (line.contains(u'\r') || line.contains(u'\n'))
            __builtin_trap(); // a line end kept inside a line
}

// The reading takes these bytes in code page 1251: no byte-order mark, no UTF-8.
bool readAs1251(const QByteArray& bytes)
{
    return !bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF") &&
        !isMultiByteUtf8(bytes);
}

void checkFiscalPrinter(const QByteArray& bytes)
{
    using File = TQuillonHeaderFooterFile;
    QString header, footer;
    if (!File::memoTexts(bytes, header, footer)) {
        if (!bytes.contains('\0'))
            __builtin_trap(); // refused without a NUL
        return;
    }
    if (header.contains(QChar(0)) || footer.contains(QChar(0)))
        __builtin_trap();
    if (!header.isEmpty() || !footer.isEmpty()) {
        checkLines(header.split(u'\n'), File::kHeaderLines);
        checkLines(footer.split(u'\n'), File::kFooterLines);
    }
    // Saved and loaded twice: after the first round (code page 1251, blanks for empty
    // lines) the texts stay as they are.
    QString h1, f1, h2, f2;
    const QByteArray first = File::fileBytes(header, footer);
    if (!File::memoTexts(first, h1, f1))
        __builtin_trap();
    const QByteArray second = File::fileBytes(h1, f1);
    if (!File::memoTexts(second, h2, f2))
        __builtin_trap();
    if (readAs1251(first) && readAs1251(second) && (h1 != h2 || f1 != f2))
        __builtin_trap();
}

QStringList linesOf(const QByteArray& bytes)
{
    return TCodePageLines::splitLines(toolFileText(bytes));
}

void checkCashRegister(const QByteArray& bytes)
{
    QStringList header, footer;
    headerFooterOf(linesOf(bytes), kCashRegisterLines, header, footer);
    checkLines(header, kCashRegisterLines);
    checkLines(footer, kCashRegisterLines);
    // Exported as the tools write the file (each line in code page 1251 and CR LF),
    // imported again: the same lines.
    QByteArray file;
    for (const QString& line : header + footer)
        file += TSingleByteCodePage::find(1251)->encode(line) + "\r\n";
    QStringList header2, footer2;
    headerFooterOf(linesOf(file), kCashRegisterLines, header2, footer2);
    if (readAs1251(bytes) && readAs1251(file) && (header2 != header || footer2 != footer))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkFiscalPrinter(bytes);
    checkCashRegister(bytes);
    return 0;
}
