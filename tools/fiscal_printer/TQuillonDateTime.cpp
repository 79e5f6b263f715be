#include "tools/fiscal_printer/TQuillonDateTime.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <stdexcept>

namespace command = quillon::command;

namespace {

// The clock's answer "DD-MM-YY hh:mm:ss" split into its six numbers.
const QString kClockSeparators = QStringLiteral(",- :");

} // namespace

QDateTime TQuillonDateTime::pickers() const
{
    return QDateTime(c.clishe.date, c.clishe.time);
}

void TQuillonDateTime::set_Pickers(const QDateTime& when)
{
    c.clishe.date = when.date();
    c.clishe.time = when.time();
}

void TQuillonDateTime::bbtn_PC_TIME_BULClick()
{
    set_Pickers(QDateTime::currentDateTime());
}

bool TQuillonDateTime::read_DateTime()
{
    c.dm.set_FormatSettings();
    set_Pickers(QDateTime::currentDateTime());
    if (!rawSplit(command::kGetDateTime, QString(), kClockSeparators)) {
        alert_Error();
        return false;
    }
    // DD.MM.20YY hh:mm:ss; an empty field is left out with what joins it.
    QString text;
    const QString joins[] = {QStringLiteral("."), QStringLiteral("."), QStringLiteral(" "),
                             QStringLiteral(":"), QStringLiteral(":"), QString()};
    for (int i = 0; i < 6; ++i) {
        const QString f = field(i);
        if (f.isEmpty())
            continue;
        text += (i == 2 ? QStringLiteral("20") : QString()) + f + joins[i];
    }
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("d.M.yyyy H:m:s"));
    if (!when.isValid())
        return false;
    set_Pickers(when);
    return true;
}

QString TQuillonDateTime::get_DateTimeText()
{
    c.dm.set_FormatSettings();
    try {
        const QDateTime when = pickers();
        if (!when.isValid())
            throw std::runtime_error("Датата или часът не са верни.");
        // The printer keeps a two-digit year: another century would come back wrong.
        const QString refusal = quillon::dateRefusal(QStringLiteral("Дата"), when.date());
        if (!refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
        const QString date = when.toString(QStringLiteral("dd.MM.yyyy"));
        QString text = date.left(6) + date.mid(8, 2) + QStringLiteral(" ");
        text.replace(u'.', u'-');
        return text + when.toString(QStringLiteral("HH:mm:ss"));
    } catch (const std::exception& e) {
        alert_Exception(e);
        return QString();
    }
}

bool TQuillonDateTime::write_DateTime()
{
    c.dm.set_FormatSettings();
    const QString text = get_DateTimeText();
    if (text.isEmpty())
        return false; // no date text could be made: nothing is sent
    const bool ok = raw(command::kSetDateTime, text);
    if (ok)
        information(QStringLiteral("Операцията е успешна."));
    else
        alert(QStringLiteral("Операцията не е успешна!"));
    return ok;
}
