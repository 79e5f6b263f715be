#include "tools/fiscal_printer/TQuillonDateTime.h"

#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"

#include <stdexcept>

namespace {

const QString kDate = QStringLiteral("dtp_BUL_DATE");
const QString kTime = QStringLiteral("dtp_BUL_TIME");
const QStringList kExtraDelimiters = {QStringLiteral("-"), QStringLiteral(" "), QStringLiteral(":")};

} // namespace

QDateTime TQuillonDateTime::pickers() const
{
    const QDateTime date = c.values.get(kDate).dateTime;
    const QDateTime time = c.values.get(kTime).dateTime;
    return QDateTime(date.date(), time.time());
}

void TQuillonDateTime::set_Pickers(const QDateTime& when)
{
    v()[kDate].dateTime = when;
    v()[kTime].dateTime = when;
}

void TQuillonDateTime::bbtn_PC_TIME_BULClick()
{
    set_Pickers(QDateTime::currentDateTime());
}

bool TQuillonDateTime::read_DateTime()
{
    c.dm.set_FormatSettings();
    set_Pickers(QDateTime::currentDateTime());
    QStringList& delimiters = core().delimitersList;
    for (const QString& d : kExtraDelimiters)
        if (!delimiters.contains(d))
            delimiters << d;
    bool ok = false;
    try {
        if (!raw(62, QString())) {
            alert_Error();
        } else {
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
            if (when.isValid()) {
                set_Pickers(when);
                ok = true;
            }
        }
    } catch (...) {
        for (const QString& d : kExtraDelimiters)
            delimiters.removeAll(d);
        throw;
    }
    for (const QString& d : kExtraDelimiters)
        delimiters.removeAll(d);
    return ok;
}

QString TQuillonDateTime::get_DateTimeText()
{
    c.dm.set_FormatSettings();
    try {
        const QDateTime when = pickers();
        if (!when.isValid())
            throw std::runtime_error("Датата или часът не са верни.");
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
    const bool ok = raw(61, text);
    if (ok)
        information(QStringLiteral("Операцията е успешна."));
    else
        alert(QStringLiteral("Операцията не е успешна!"));
    return ok;
}
