/*
 * Moves the receipt header and footer between the printer, the two memos in c.clishe and a text
 * file. Reading replaces a memo together with its list of lines that could not be read. Writing
 * consults those lists first, so that an unread line is not overwritten with an empty one. It then
 * checks the whole text, asks for confirmation and sends the footer before the header. Loading a
 * file or clearing the memos empties the lists, since the memos then no longer come from a partial
 * read.
 */
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"

#include "tools/fiscal_printer/TQuillonCommands.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace command = quillon::command;

namespace {

using File = TQuillonHeaderFooterFile;

} // namespace

// Asks for device lines one by one: the footer, with first 6 and count 2, sends "I6" and "I7". The
// memo and its unread list are replaced together after the loop, so the two stay in step.
bool TQuillonHeaderFooter::read_Lines(QString& memo, QList<int>& unread, int first, int count)
{
    QStringList lines;
    QList<int> failed;
    bool allRead = true;
    for (int n = first; n < first + count; ++n) {
        if (raw(command::kOptions, QStringLiteral("I") + QString::number(n))) {
            const QString text = output();
            // A line answered as a single NUL character is taken as empty, which keeps the NUL out
            // of the memo.
            lines << (text == QStringLiteral("\u0000") ? QString() : text);
        } else if (alert_Stopped(lastMessage())) {
            return false; // nothing was read: the memo keeps what it showed
        } else {
            // The line keeps its place: a later write must not move the lines below it up.
            failed << int(lines.size());
            lines << QString();
            allRead = false;
        }
    }
    memo = lines.join(u'\n');
    unread = failed;
    return allRead;
}

bool TQuillonHeaderFooter::read_Header()
{
    return read_Lines(c.clishe.header, c.clishe.headerUnread, 0, kHeaderLines);
}

bool TQuillonHeaderFooter::read_Footer()
{
    return read_Lines(c.clishe.footer, c.clishe.footerUnread, kHeaderLines, kFooterLines);
}

void TQuillonHeaderFooter::btn_GetClisheClick()
{
    read_Header();
    read_Footer();
}

// Sends exactly count lines; further memo lines are not sent, and width 0 means no cut. It stops
// at the first failure, and the lines sent before it are not taken back.
bool TQuillonHeaderFooter::write_Lines(QString& memo, int first, int count, int width, bool alertEach)
{
    QStringList lines = File::memoLines(memo);
    if (lines.size() < count) {
        // Fewer lines than the device has: the missing ones are written empty.
        while (lines.size() < count)
            lines << QString();
        memo = lines.join(u'\n');
    }
    for (int k = 0; k < count; ++k) {
        const QString text = width > 0 ? lines.at(k).left(width) : lines.at(k);
        if (!raw(command::kOptions, QString::number(first + k) + text)) {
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
        const QStringList lines = File::memoLines(memo);
        // The memo may still be shorter than the device's text here, as write_Lines pads it later;
        // the missing lines go out empty and have nothing to check. The cut to width must match
        // the one in write_Lines.
        for (int k = 0; k < count && k < lines.size(); ++k)
            fields.push_back(TToolField{caption, width > 0 ? lines.at(k).left(width) : lines.at(k), 0, k + 1});
    };
    add(QStringLiteral("Header"), c.clishe.header, kHeaderLines, 0);
    add(QStringLiteral("Footer"), c.clishe.footer, kFooterLines, kFooterWidth);
    return fields;
}

QString TQuillonHeaderFooter::unreadLine() const
{
    struct Memo {
        const char* name;
        const QString& text;
        const QList<int>& unread;
    };
    const Memo memos[] = {{"HEADER", c.clishe.header, c.clishe.headerUnread},
                          {"FOOTER", c.clishe.footer, c.clishe.footerUnread}};
    for (const Memo& m : memos) {
        const QStringList lines = File::memoLines(m.text);
        for (const int k : m.unread)
            if (lines.value(k).isEmpty())
                return QStringLiteral("Ред %1 от \"%2\" не е прочетен от принтера: нищо не е записано.")
                    .arg(k + 1)
                    .arg(QLatin1String(m.name));
    }
    return {};
}

bool TQuillonHeaderFooter::write_HeaderFooter()
{
    // A line whose reading failed and that is still empty is no text to write.
    if (const QString unread = unreadLine(); !unread.isEmpty()) {
        alert(unread);
        return false;
    }
    // Every line that would go out is checked first: a refused one sends none.
    const QString refusal = toolFieldsRefusal(fieldsToWrite(), QString());
    if (!refusal.isEmpty()) {
        alert(refusal);
        return false;
    }
    if (!confirm(true))
        return false;
    // A named object, so it lives until the method returns and spans both writes, including the
    // early returns.
    const TToolSession::TUnit unit(c.session); // footer and header: one text of the printer
    // A lost link is said once, with its own error and where it stopped.
    if (!write_Lines(c.clishe.footer, kHeaderLines, kFooterLines, kFooterWidth, false)) {
        alert_Stopped(QStringLiteral("\"FOOTER\" не е записан както трябва!"));
        return false;
    }
    if (!write_Lines(c.clishe.header, 0, kHeaderLines, 0, true)) {
        alert_Stopped(QStringLiteral("\"HEADER\" не е записан както трябва!"));
        return false;
    }
    information(QStringLiteral("Операцията е успешна."));
    return true;
}

bool TQuillonHeaderFooter::save_ToFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray bytes = File::fileBytes(c.clishe.header, c.clishe.footer);
        // QFile buffers what it is given, so a full disk may show up only at the flush; both
        // results are needed before the save counts as done.
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
        return true;
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}

// The unread lists go too: an empty line is now intended, and unreadLine would otherwise refuse to
// write it.
void TQuillonHeaderFooter::clear_Memos()
{
    c.clishe.header = QString();
    c.clishe.footer = QString();
    c.clishe.headerUnread.clear();
    c.clishe.footerUnread.clear();
}

bool TQuillonHeaderFooter::load_FromFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        // The file is decoded into locals, so a refused file leaves both memos and their unread
        // lists untouched.
        QString header, footer;
        if (!File::memoTexts(file.readAll(), header, footer)) {
            alert(QStringLiteral("Файлът \"%1\" съдържа нулеви байтове: не е текстов файл и не е зареден.")
                      .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        c.clishe.header = header;
        c.clishe.footer = footer;
        c.clishe.headerUnread.clear();
        c.clishe.footerUnread.clear();
        return true;
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}
