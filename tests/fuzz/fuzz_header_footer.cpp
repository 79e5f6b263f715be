// Reads arbitrary bytes as the header-and-footer text file of each configuration
// tool: the fiscal-printer tool's eight lines (a byte-order mark honoured, else code
// page 1251) and the twenty lines of both cash-register tools (code page 1251). Every
// line read is one line of the file: none holds a CR, an LF or a NUL, and the lines
// are as many as the tool has. What a tool writes of them reads back the same.
#include "tools/cash_register/CrRoutines.h"
#include "tools/fiscal_printer/TQuillonHeaderFooterFile.h"

#include "support/TSingleByteCodePage.h"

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
    if (!File::memoTexts(File::fileBytes(header, footer), h1, f1) || !File::memoTexts(File::fileBytes(h1, f1), h2, f2))
        __builtin_trap();
    if (h1 != h2 || f1 != f2)
        __builtin_trap();
}

void checkCashRegister(const QByteArray& bytes)
{
    QStringList header, footer;
    headerFooterOf(linesOf1251(bytes), kCashRegisterLines, header, footer);
    checkLines(header, kCashRegisterLines);
    checkLines(footer, kCashRegisterLines);
    // Exported as the tools write the file (each line in code page 1251 and CR LF),
    // imported again: the same lines.
    QByteArray file;
    for (const QString& line : header + footer)
        file += TSingleByteCodePage::find(1251)->encode(line) + "\r\n";
    QStringList header2, footer2;
    headerFooterOf(linesOf1251(file), kCashRegisterLines, header2, footer2);
    if (header2 != header || footer2 != footer)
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
