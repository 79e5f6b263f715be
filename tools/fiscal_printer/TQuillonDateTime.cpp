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
    // Day, month, two-digit year of 20YY, hour, minute and second, each of one or two
    // digits (the year of two): any other answer is no time.
    int part[6] = {};
    for (int i = 0; i < 6; ++i) {
        const QString f = field(i);
        if (f.isEmpty() || f.size() > 2 || (i == 2 && f.size() != 2))
            return false;
        for (QChar ch : f) {
            if (ch < u'0' || ch > u'9')
                return false;
            part[i] = part[i] * 10 + (ch.unicode() - u'0');
        }
    }
    const QDate date(2000 + part[2], part[1], part[0]);
    const QTime time(part[3], part[4], part[5]);
    if (!date.isValid() || !time.isValid())
        return false;
    set_Pickers(QDateTime(date, time));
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
