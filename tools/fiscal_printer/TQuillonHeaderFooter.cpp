#include "tools/fiscal_printer/TQuillonHeaderFooter.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

const QString kHeader = QStringLiteral("mem_Header_BUL");
const QString kFooter = QStringLiteral("mem_Foother_BUL");

using File = TQuillonHeaderFooterFile;

} // namespace

bool TQuillonHeaderFooter::read_Lines(const QString& memo, int first, int count)
{
    v().setText(memo, QString());
    QStringList lines;
    bool allRead = true;
    for (int n = first; n < first + count; ++n) {
        if (raw(43, QStringLiteral("I") + QString::number(n))) {
            const QString text = output();
            lines << (text == QStringLiteral("\u0000") ? QString() : text);
        } else {
            // The line keeps its place: a later write must not move the lines below it up.
            alert_Error();
            lines << QString();
            allRead = false;
        }
    }
    v().setText(memo, lines.join(u'\n'));
    return allRead;
}

bool TQuillonHeaderFooter::read_Header()
{
    return read_Lines(kHeader, 0, kHeaderLines);
}

bool TQuillonHeaderFooter::read_Footer()
{
    return read_Lines(kFooter, kHeaderLines, kFooterLines);
}

void TQuillonHeaderFooter::btn_GetClisheClick()
{
    read_Header();
    read_Footer();
}

bool TQuillonHeaderFooter::write_Lines(const QString& memo, int first, int count, int width, bool alertEach)
{
    QStringList lines = File::memoLines(v().text(memo));
    if (lines.size() < count) {
        // Fewer lines than the device has: the missing ones are written empty.
        while (lines.size() < count)
            lines << QString();
        v().setText(memo, lines.join(u'\n'));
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

bool TQuillonHeaderFooter::write_HeaderFooter()
{
    if (!confirm(true))
        return false;
    if (!write_Lines(kFooter, kHeaderLines, kFooterLines, kFooterWidth, false)) {
        alert(QStringLiteral("\"FOOTER\" не е записан както трябва!"));
        return false;
    }
    if (!write_Lines(kHeader, 0, kHeaderLines, 0, true)) {
        alert(QStringLiteral("\"HEADER\" не е записан както трябва!"));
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
        const QByteArray bytes = File::fileBytes(v().text(kHeader), v().text(kFooter));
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
    v().setText(kHeader, QString());
    v().setText(kFooter, QString());
}

bool TQuillonHeaderFooter::load_FromFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        QString header, footer;
        if (!File::memoTexts(file.readAll(), header, footer)) {
            alert(QStringLiteral("Файлът \"%1\" съдържа нулеви байтове: не е текстов файл и не е зареден.")
                      .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        v().setText(kHeader, header);
        v().setText(kFooter, footer);
        return true;
    } catch (const std::exception& e) {
        alert_Exception(e);
        return false;
    }
}
