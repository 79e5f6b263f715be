#include "tools/fiscal_printer/TQuillon_Journal.h"

#include "tools/common/TToolMessages.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString two(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

bool toInt(const QString& text, qlonglong& value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

const QString kFromAlert = QStringLiteral("Моля въведете правилна стойност за полето \"От документ номер:\"");
const QString kToAlert = QStringLiteral("Моля въведете правилна стойност за полето \"До документ номер:\"");
const QString kZAlert = QStringLiteral("Моля въведете правилна стойност за полето \"Z-отчет номер\"");
const QString kDatesAlert = QStringLiteral("Крайната стойност датата не може да е по-малка от началната!");

// The number checks of printing and reading: with the Z box the Z number, then the
// optional from and to numbers; without it a from number and an optional to number.
// toBelowFrom is the alert of a to number below the from number.
enum class NumbersFault { none, z, from, to, toBelowFrom };

NumbersFault check_Numbers(bool withZ, const QString& z, const QString& from, const QString& to)
{
    qlonglong zv = 0, fv = 0, tv = 0;
    if (withZ) {
        if (!toInt(z, zv) || zv < 0)
            return NumbersFault::z;
        if (from.trimmed().isEmpty())
            return NumbersFault::none;
        if (!toInt(from, fv))
            return NumbersFault::from;
        if (to.trimmed().isEmpty())
            return NumbersFault::none;
        if (!toInt(to, tv) || tv < fv)
            return NumbersFault::to;
        return NumbersFault::none;
    }
    if (!toInt(from, fv))
        return NumbersFault::from;
    if (to.trimmed().isEmpty())
        return NumbersFault::none;
    if (!toInt(to, tv))
        return NumbersFault::to;
    return tv < fv ? NumbersFault::toBelowFrom : NumbersFault::none;
}

QString numbersTail(bool withZ, const QString& z, const QString& from, const QString& to)
{
    QString tail;
    if (withZ) {
        tail = QLatin1Char('*') + z.trimmed();
        if (!from.trimmed().isEmpty()) {
            tail += QLatin1Char(',') + from.trimmed();
            if (!to.trimmed().isEmpty())
                tail += QLatin1Char(',') + to.trimmed();
        }
        return tail;
    }
    if (!from.trimmed().isEmpty()) {
        tail = from.trimmed();
        if (!to.trimmed().isEmpty())
            tail += QLatin1Char(',') + to.trimmed();
    }
    return tail;
}

} // namespace

const std::array<TQuillon_Journal::DocumentType, 12> TQuillon_Journal::kDocumentTypes = {{
    {"Всички видове документи.", "A,"},
    {"Фискални (клиентски) бонове.", "F,"},
    {"Сторно (клиентски) бонове.", "V,"},
    {"Анулирани (клиентски) бонове.", "C,"},
    {"Служебни бонове.", "N,"},
    {"Бонове от служебно въвеждане.", "I,"},
    {"Бонове от служебно извеждане.", "О,"}, // Cyrillic О
    {"Служебни бонове със завъртян на 90 градуса печат.", "R,"},
    {"Бонове от сервизни операции.", "S,"},
    {"Отчети (само информация за дата/час и номер на бона)", "P,"},
    {"X-отчети.", "X,"},
    {"Z-отчети.", "Z,"},
}};

QString TQuillon_Journal::format_JournalDateTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const QString year = QString::number(d.year());
    const QString y = year.size() == 2 ? year : year.size() == 4 ? year.right(2) : QString();
    return two(d.day()) + two(d.month()) + y + two(t.hour()) + two(t.minute()) + two(t.second());
}

void TQuillon_Journal::set_DefaultDates(const QDateTime& now)
{
    const QDateTime start(now.date(), now.addSecs(-3600).time());
    printStart = readStart = start;
    printEnd = readEnd = now;
}

QString TQuillon_Journal::typeCode(int item) const
{
    if (item < 0 || item >= int(kDocumentTypes.size()))
        return QString();
    return QString::fromUtf8(kDocumentTypes[std::size_t(item)].code);
}

QString TQuillon_Journal::fontSign() const
{
    return chbx_119FONT ? QStringLiteral("<") : QStringLiteral(">");
}

bool TQuillon_Journal::refuse(const QString& text, const char* control)
{
    io_.messages().alert(text);
    focus = QLatin1String(control);
    return false;
}

// ---- General information, differences, Z-report check ---------------------------

bool TQuillon_Journal::run_119I()
{
    lb_119I.fill(QStringLiteral("......."));
    io_.repaint();
    if (!io_.send(119, QStringLiteral("I")))
        return false;
    return parse_JournalInfo();
}

bool TQuillon_Journal::parse_JournalInfo()
{
    const QStringList& f = io_.fields();
    qlonglong total = 0;
    for (int i = 0; i < f.size() && i < 7; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i == 0) {
            if (f[i] == QLatin1String("F"))
                io_.messages().alert(QStringLiteral("Принтера не връща данни за тази команда."));
        } else if (i == 1) {
            lb_119I[0] = f[i];
            if (!toInt(f[i], total))
                return false;
        } else if (i == 2) {
            qlonglong used = 0;
            if (!toInt(f[i], used) || total == 0)
                return false;
            lb_119I[1] = f[i] + QStringLiteral(" [") +
                QString::number(double(used) / double(total) * 100.0, 'f', 8) + QStringLiteral("%]");
        } else {
            lb_119I[std::size_t(i - 1)] = f[i];
        }
    }
    return true;
}

bool TQuillon_Journal::run_119CP()
{
    return io_.send(119, QStringLiteral("C,P"));
}

bool TQuillon_Journal::check_ZReportNumber()
{
    qlonglong v = 0;
    if (!toInt(ed_119CRZ, v) || v < 0)
        return refuse(QStringLiteral("Моля въведете правилен номер на Z-отчет!"), "ed_119CRZ");
    return true;
}

bool TQuillon_Journal::run_119CRZ()
{
    lb_119CRZ.fill(QStringLiteral("......."));
    lb_119CRZ_SZ = QStringLiteral(".......");
    lb_119CRZ_SZ_visible = false;
    io_.repaint();
    focus.clear();
    if (!check_ZReportNumber() || !io_.confirm())
        return false;
    const QString number = ed_119CRZ.trimmed();
    const QString notFound = QStringLiteral("Не са намерени данни в КЛЕН за този Z-отчет.");
    if (!io_.send(119, QStringLiteral("C,R") + number))
        return false;
    if (io_.output().isEmpty() || io_.output().startsWith(u'F')) {
        io_.messages().information(notFound);
        return false;
    }
    if (!io_.field(1).isEmpty())
        lb_119CRZ[0] = io_.field(1);
    if (!io_.field(2).isEmpty())
        lb_119CRZ[1] = io_.field(2);
    if (!io_.send(119, QStringLiteral("C,Z") + number))
        return false;
    if (io_.output().isEmpty() || io_.output() == QLatin1String("F")) {
        io_.messages().information(notFound);
        return false;
    }
    if (io_.output().startsWith(u'F')) {
        io_.messages().information(QStringLiteral("ВНИМАНИЕ - контролната сума е невалидна!!!"));
        lb_119CRZ_SZ_visible = true;
    }
    for (int i = 1; i <= 4; ++i) {
        const QString v = io_.field(i);
        if (v.isEmpty())
            continue;
        if (i == 4)
            lb_119CRZ_SZ = v;
        else
            lb_119CRZ[std::size_t(i + 1)] = v;
    }
    return true;
}

// ---- Printing --------------------------------------------------------------------

QString TQuillon_Journal::build_PrintByDatesInput() const
{
    return QStringLiteral("P,") + fontSign() + typeCode(cbx_119PTYPE) + format_JournalDateTime(printStart) +
        QLatin1Char(',') + format_JournalDateTime(printEnd);
}

bool TQuillon_Journal::run_119PDATES()
{
    focus.clear();
    if (printStart > printEnd)
        return refuse(kDatesAlert, "dtp_119PEND_D21");
    if (!io_.confirm())
        return false;
    return io_.send(119, build_PrintByDatesInput());
}

bool TQuillon_Journal::check_PrintByNumbersInput()
{
    switch (check_Numbers(chbx_119P_ZNUM, ed_119P_ZNUM, ed_119P_D1, ed_119P_D2)) {
    case NumbersFault::none:
        return true;
    case NumbersFault::z:
        return refuse(kZAlert, "ed_119P_ZNUM");
    case NumbersFault::from:
        return refuse(kFromAlert, "ed_119P_D1");
    case NumbersFault::to:
    case NumbersFault::toBelowFrom:
        return refuse(kToAlert, "ed_119P_D2");
    }
    return false;
}

QString TQuillon_Journal::build_PrintByNumbersInput() const
{
    const QString tail = numbersTail(chbx_119P_ZNUM, ed_119P_ZNUM, ed_119P_D1, ed_119P_D2);
    return QStringLiteral("P,") + (tail.isEmpty() ? QString() : fontSign() + tail);
}

bool TQuillon_Journal::run_119PNUMS()
{
    focus.clear();
    if (!check_PrintByNumbersInput() || !io_.confirm())
        return false;
    return io_.send(119, build_PrintByNumbersInput());
}

// ---- Reading -----------------------------------------------------------------------

QString TQuillon_Journal::build_ReadByDatesInput() const
{
    return QStringLiteral("R,") + typeCode(cbx_119R_TYPE) + format_JournalDateTime(readStart) + QLatin1Char(',') +
        format_JournalDateTime(readEnd);
}

QString TQuillon_Journal::build_ReadByNumbersInput() const
{
    return QStringLiteral("R,#") + typeCode(cbx_119R_TYPE) +
        numbersTail(chbx_119RZNUM, ed_119R_ZNUM, ed_119R_D1, ed_119R_D2);
}

bool TQuillon_Journal::check_ReadByNumbersInput()
{
    switch (check_Numbers(chbx_119RZNUM, ed_119R_ZNUM, ed_119R_D1, ed_119R_D2)) {
    case NumbersFault::none:
        return true;
    case NumbersFault::z:
        return refuse(kZAlert, "ed_119R_ZNUM");
    case NumbersFault::from:
        return refuse(kFromAlert, "ed_119R_D1");
    case NumbersFault::to:
        return refuse(kToAlert, "ed_119R_D2");
    case NumbersFault::toBelowFrom:
        return refuse(QStringLiteral("Полето \"До документ номер:\" не може да бъде с по-малка стойност от ") +
                          QStringLiteral("стойността на полето \"От документ номер:\".") + QStringLiteral("\r\n") +
                          kToAlert,
                      "ed_119R_D2");
    }
    return false;
}

void TQuillon_Journal::add_Line(const QString& line)
{
    mem_KLEN << line;
    if (onLine)
        onLine(line);
}

void TQuillon_Journal::clear_Journal()
{
    mem_KLEN.clear();
    if (onClear)
        onClear();
}

bool TQuillon_Journal::parse_JournalRows()
{
    marker_ = QStringLiteral("F");
    if (io_.output().isEmpty())
        return false;
    QString row;
    bool first = true;
    int index = 0;
    for (const QString& f : io_.fields()) {
        const int i = index++;
        if (f.isEmpty())
            continue;
        if (i == 0) {
            marker_ = f;
            if (f == QLatin1String("F"))
                return false;
            if (f == QLatin1String("*"))
                add_Line(QString());
            continue;
        }
        if (!first)
            row += QLatin1Char(',');
        row += f;
        first = false;
    }
    add_Line(row);
    return true;
}

bool TQuillon_Journal::read_Loop(const QString& input)
{
    clear_Journal();
    if (!io_.send(119, input))
        return false;
    parse_JournalRows();
    if (marker_ == QLatin1String("F")) {
        io_.messages().information(QStringLiteral("Няма намерени документи в посочения интервал."));
        return true;
    }
    do {
        io_.pump();
        if (fSTOP_THIS)
            break;
        if (!io_.raw(119, QStringLiteral("N"))) {
            // A lost portion must not pass for the end of the journal: say so, keep what was read.
            io_.alert_StandardFailure();
            return false;
        }
        parse_JournalRows();
        io_.repaint();
        io_.pump();
    } while (!fSTOP_THIS && marker_ != QLatin1String("F"));
    return true;
}

bool TQuillon_Journal::read_Journal()
{
    if (reading_)
        return false; // one reading at a time
    reading_ = true;
    fSTOP_THIS = false;
    focus.clear();
    if (enable_JournalReadControls)
        enable_JournalReadControls(false);
    bool result = false;
    try {
        if (pc_GET_KLEN == 0) {
            if (readStart > readEnd)
                refuse(kDatesAlert, "dtp_119R_END_D12");
            else if (io_.confirm())
                result = read_Loop(build_ReadByDatesInput());
        } else if (check_ReadByNumbersInput() && io_.confirm()) {
            result = read_Loop(build_ReadByNumbersInput());
        }
    } catch (...) {
        reading_ = false;
        fSTOP_THIS = false;
        if (enable_JournalReadControls)
            enable_JournalReadControls(true);
        throw;
    }
    reading_ = false;
    fSTOP_THIS = false;
    if (enable_JournalReadControls)
        enable_JournalReadControls(true);
    return result;
}

bool TQuillon_Journal::save_Journal(const QString& fileName, QString& error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    for (const QString& line : mem_KLEN) {
        file.write(line.toUtf8());
        file.write("\n");
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
