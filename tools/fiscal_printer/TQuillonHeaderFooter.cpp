#include "tools/fiscal_printer/TQuillonHeaderFooter.h"

#include "support/TFDMisc.h"

#include <QFile>
#include <QStringDecoder>
#include <stdexcept>

namespace {

QStringList memoLines(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString blankWhenEmpty(const QString& line)
{
    return line.trimmed().isEmpty() ? QStringLiteral(" ") : line;
}

} // namespace

bool TQuillonHeaderFooter::read_Lines(QString& memo, int first, int count)
{
    QStringList lines;
    bool allRead = true;
    for (int n = first; n < first + count; ++n) {
        if (raw(43, QStringLiteral("I") + QString::number(n))) {
            const QString text = output();
            lines << (text == QStringLiteral("\u0000") ? QString() : text);
        } else {
            alert_Error();
            if (linkStopped())
                return false; // nothing was read: the memo keeps what it showed
            // The line keeps its place: a later write must not move the lines below it up.
            lines << QString();
            allRead = false;
        }
    }
    memo = lines.join(u'\n');
    return allRead;
}

bool TQuillonHeaderFooter::read_Header()
{
    return read_Lines(c.clishe.header, 0, kHeaderLines);
}

bool TQuillonHeaderFooter::read_Footer()
{
    return read_Lines(c.clishe.footer, kHeaderLines, kFooterLines);
}

void TQuillonHeaderFooter::btn_GetClisheClick()
{
    read_Header();
    read_Footer();
}

bool TQuillonHeaderFooter::write_Lines(QString& memo, int first, int count, int width, bool alertEach)
{
    QStringList lines = memoLines(memo);
    if (lines.size() < count) {
        // Fewer lines than the device has: the missing ones are written empty.
        while (lines.size() < count)
            lines << QString();
        memo = lines.join(u'\n');
    }
    for (int k = 0; k < count; ++k) {
        const QString text = width > 0 ? lines.at(k).left(width) : lines.at(k);
        if (!raw(43, QString::number(first + k) + text)) {
            if (alertEach)
                alert_Error();
            return false;
        }
    }
    return true;
}

std::vector<TToolField> TQuillonHeaderFooter::fieldsToWrite() const
{
    std::vector<TToolField> fields;
    const auto add = [&fields](const QString& caption, const QString& memo, int count, int width) {
        const QStringList lines = memoLines(memo);
        for (int k = 0; k < count && k < lines.size(); ++k)
            fields.push_back(TToolField{caption, width > 0 ? lines.at(k).left(width) : lines.at(k), 0, k + 1});
    };
    add(QStringLiteral("Header"), c.clishe.header, kHeaderLines, 0);
    add(QStringLiteral("Footer"), c.clishe.footer, kFooterLines, kFooterWidth);
    return fields;
}

bool TQuillonHeaderFooter::write_HeaderFooter()
{
    // Every line that would go out is checked first: a refused one sends none.
    const QString refusal = toolFieldsRefusal(fieldsToWrite(), QString());
    if (!refusal.isEmpty()) {
        alert(refusal);
        return false;
    }
    if (!confirm(true))
        return false;
    if (!write_Lines(c.clishe.footer, kHeaderLines, kFooterLines, kFooterWidth, false)) {
        if (linkStopped())
            alert_Error(); // the link's own error, where it stopped
        alert(QStringLiteral("\"FOOTER\" не е записан както трябва!"));
        return false;
    }
    if (!write_Lines(c.clishe.header, 0, kHeaderLines, 0, true)) {
        alert(QStringLiteral("\"HEADER\" не е записан както трябва!"));
        return false;
    }
    information(QStringLiteral("Операцията е успешна."));
    return true;
}

QStringList TQuillonHeaderFooter::fileLines(const QString& header, const QString& footer)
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

bool TQuillonHeaderFooter::save_ToFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(file.errorString().toStdString());
        const QString text = fileLines(c.clishe.header, c.clishe.footer).join(QStringLiteral("\r\n")) +
                             QStringLiteral("\r\n");
        const QByteArray bytes = TFDMisc::convert_WideString_ToAnsiString(text, 1251);
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
        return true;
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}

void TQuillonHeaderFooter::clear_Memos()
{
    c.clishe.header = QString();
    c.clishe.footer = QString();
}

bool TQuillonHeaderFooter::load_FromFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray bytes = file.readAll();
        QString text;
        if (std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
            QStringDecoder decode(*bom);
            text = decode(bytes);
            if (text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1);
        } else {
            text = TFDMisc::convert_AnsiString_ToWideString(bytes, 1251);
        }
        clear_Memos();
        if (text.isEmpty())
            return true;
        QStringList lines = text.split(u'\n');
        for (QString& l : lines)
            if (l.endsWith(u'\r'))
                l.chop(1);
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast(); // the end of the last line
        auto lineAt = [&lines](int k) { return k < lines.size() ? lines.at(k) : QStringLiteral(" "); };
        QStringList header, footer;
        for (int k = 0; k < kHeaderLines; ++k)
            header << lineAt(k);
        for (int k = kHeaderLines; k < kHeaderLines + kFooterLines; ++k)
            footer << lineAt(k);
        c.clishe.header = header.join(u'\n');
        c.clishe.footer = footer.join(u'\n');
        return true;
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}
