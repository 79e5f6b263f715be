#include "tools/fiscal_printer/TQuillonJournal.h"

#include "shell/Tdm.h"
#include "support/IntegerText.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolMessages.h"
#include "tools/fiscal_printer/TQuillonCommands.h"

#include <QSaveFile>

namespace command = quillon::command;

namespace {

QString two(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

bool toLong(const QString& text, qlonglong& value)
{
    const std::optional<qint64> parsed = numtext::toInt64(text.trimmed());
    value = parsed.value_or(0);
    return parsed.has_value();
}

const QString kFromAlert = QStringLiteral("Моля въведете правилна стойност за полето \"От документ номер:\"");
const QString kToAlert = QStringLiteral("Моля въведете правилна стойност за полето \"До документ номер:\"");
const QString kZAlert = QStringLiteral("Моля въведете правилна стойност за полето \"Z-отчет номер\"");
const QString kDatesAlert = QStringLiteral("Крайната стойност датата не може да е по-малка от началната!");
const QString kNotFound = QStringLiteral("Не са намерени данни в КЛЕН за този Z-отчет.");

// The number checks of printing and reading: with the Z box the Z number, then the
// optional from and to numbers; without it a from number and an optional to number.
enum class TNumbersFault { none, z, from, to, toBelowFrom };

TNumbersFault check_Numbers(const TQuillonJournalNumbers& n)
{
    qlonglong zv = 0, fv = 0, tv = 0;
    if (n.withZ) {
        if (!toLong(n.zNumber, zv) || zv < 0)
            return TNumbersFault::z;
        if (n.from.trimmed().isEmpty())
            return TNumbersFault::none;
        if (!toLong(n.from, fv))
            return TNumbersFault::from;
        if (n.to.trimmed().isEmpty())
            return TNumbersFault::none;
        return !toLong(n.to, tv) || tv < fv ? TNumbersFault::to : TNumbersFault::none;
    }
    if (!toLong(n.from, fv))
        return TNumbersFault::from;
    if (n.to.trimmed().isEmpty())
        return TNumbersFault::none;
    if (!toLong(n.to, tv))
        return TNumbersFault::to;
    return tv < fv ? TNumbersFault::toBelowFrom : TNumbersFault::none;
}

// The numbers part of a print or read input: each part only when the edit before it is not empty.
QString numbersTail(const TQuillonJournalNumbers& n)
{
    QString tail;
    if (n.withZ)
        tail = QLatin1Char('*') + n.zNumber.trimmed();
    if (!n.from.trimmed().isEmpty()) {
        tail += (n.withZ ? QStringLiteral(",") : QString()) + n.from.trimmed();
        if (!n.to.trimmed().isEmpty())
            tail += QLatin1Char(',') + n.to.trimmed();
    }
    return tail;
}

} // namespace

TQuillonJournal::TQuillonJournal(TQuillonContext& context) : TQuillonLogic(context)
{
    showing_ = QObject::connect(&c.work, &TLongWork::showing, [this] { show_NewLines(); });
}

TQuillonJournal::~TQuillonJournal()
{
    QObject::disconnect(showing_);
}

const std::array<TQuillonJournal::DocumentType, 12> TQuillonJournal::kDocumentTypes = {{
    {"Всички видове документи.", "A,"},
    {"Фискални (клиентски) бонове.", "F,"},
    {"Сторно (клиентски) бонове.", "V,"},
    {"Анулирани (клиентски) бонове.", "C,"},
    {"Служебни бонове.", "N,"},
    {"Бонове от служебно въвеждане.", "I,"},
    {"Бонове от служебно извеждане.", "О,"}, // the Cyrillic О
    {"Служебни бонове със завъртян на 90 градуса печат.", "R,"},
    {"Бонове от сервизни операции.", "S,"},
    {"Отчети (само информация за дата/час и номер на бона)", "P,"},
    {"X-отчети.", "X,"},
    {"Z-отчети.", "Z,"},
}};

QString TQuillonJournal::format_JournalDateTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const QString year = QString::number(d.year());
    const QString y = year.size() == 2 ? year : year.size() == 4 ? year.right(2) : QString();
    return two(d.day()) + two(d.month()) + y + two(t.hour()) + two(t.minute()) + two(t.second());
}

QString TQuillonJournal::typeCode(int item)
{
    return item >= 0 && item < int(kDocumentTypes.size()) ? QString::fromUtf8(kDocumentTypes[std::size_t(item)].code)
                                                           : QString();
}

QString TQuillonJournal::fontSign() const
{
    return c.journalPrint.smallFont ? QStringLiteral("<") : QStringLiteral(">");
}

void TQuillonJournal::enable(bool& idle, bool on)
{
    idle = on;
    repaint();
}

void TQuillonJournal::enable_Information(bool on)
{
    if (!on)
        c.journalInfo.formatEnabled = false; // never on again: the tool does not format the journal
    enable(c.journalInfo.infoIdle, on);
}

// ---- General information, differences, Z-report check ---------------------------------

void TQuillonJournal::btn_119IClick()
{
    c.journalInfo.info.fill(QStringLiteral("......."));
    enable_Information(false);
    if (!raw(command::kKLEN, QStringLiteral("I")))
        alert_Failure();
    else
        parse_JournalInfo();
    enable_Information(true);
}

bool TQuillonJournal::parse_JournalInfo()
{
    const QStringList& f = fields();
    std::array<QString, 6>& info = c.journalInfo.info;
    qlonglong total = 0;
    for (int i = 0; i < f.size() && i < 7; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i == 0) {
            if (f[i] == QLatin1String("F"))
                alert(QStringLiteral("Принтера не връща данни за тази команда."));
        } else if (i == 1) {
            info[0] = f[i];
            if (!toLong(f[i], total))
                return false;
        } else if (i == 2) {
            qlonglong used = 0;
            if (!toLong(f[i], used) || total == 0)
                return false; // a total of 0 leaves the rest at "......."
            info[1] = f[i] + QStringLiteral(" [") + QString::number(double(used) / double(total) * 100.0, 'f', 8) +
                QStringLiteral("%]");
        } else {
            info[std::size_t(i - 1)] = f[i];
        }
    }
    return true;
}

void TQuillonJournal::btn_119_CPClick()
{
    enable_Information(false);
    if (!raw(command::kKLEN, QStringLiteral("C,P")))
        alert_Failure();
    enable_Information(true);
}

bool TQuillonJournal::check_ZReportNumber()
{
    qlonglong number = 0;
    if (toLong(c.journalInfo.zNumber, number) && number >= 0)
        return true;
    alert(QStringLiteral("Моля въведете правилен номер на Z-отчет!"));
    c.journalInfo.zNumberRefused = true;
    return false;
}

void TQuillonJournal::btn_119_CRZClick()
{
    TQuillonJournalInfoData& d = c.journalInfo;
    d.check.fill(QStringLiteral("......."));
    d.checksumShown = false;
    repaint();
    if (!check_ZReportNumber() || !confirm())
        return;
    enable(d.checkIdle, false);
    const QString number = d.zNumber.trimmed();
    [&] {
        if (!raw(command::kKLEN, QStringLiteral("C,R") + number)) {
            alert_Failure();
            return;
        }
        if (output().isEmpty() || output().startsWith(u'F')) {
            information(kNotFound);
            return;
        }
        for (int i = 1; i <= 2; ++i)
            if (!field(i).isEmpty())
                d.check[std::size_t(i - 1)] = field(i);
        if (!raw(command::kKLEN, QStringLiteral("C,Z") + number)) {
            alert_Failure();
            return;
        }
        if (output().isEmpty() || output() == QLatin1String("F")) {
            information(kNotFound);
            return;
        }
        if (output().startsWith(u'F')) {
            information(QStringLiteral("ВНИМАНИЕ - контролната сума е невалидна!!!"));
            d.checksumShown = true;
        }
        for (int i = 1; i <= 4; ++i)
            if (!field(i).isEmpty())
                d.check[std::size_t(i + 1)] = field(i);
    }();
    enable(d.checkIdle, true);
}

// ---- Printing ----------------------------------------------------------------------------

QString TQuillonJournal::build_PrintByDatesInput()
{
    const TQuillonJournalPrintData& d = c.journalPrint;
    return QStringLiteral("P,") + fontSign() + typeCode(d.type) + format_JournalDateTime(d.range.start()) +
        QLatin1Char(',') + format_JournalDateTime(d.range.end());
}

bool TQuillonJournal::rangeConfirmed(const TQuillonJournalRange& range, TQuillonJournalField& refused)
{
    const QDateTime start = range.start(), end = range.end();
    if (start > end) {
        alert(kDatesAlert);
        refused = TQuillonJournalField::RangeEnd;
        return false;
    }
    return datesWritable(start.date(), end.date()) && confirm();
}

bool TQuillonJournal::numbersAccepted(const TQuillonJournalNumbers& numbers, bool reading,
                                      TQuillonJournalField& refused)
{
    switch (check_Numbers(numbers)) {
    case TNumbersFault::none:
        return true;
    case TNumbersFault::z:
        alert(kZAlert);
        refused = TQuillonJournalField::ZNumber;
        return false;
    case TNumbersFault::from:
        alert(kFromAlert);
        refused = TQuillonJournalField::From;
        return false;
    case TNumbersFault::toBelowFrom:
        // Reading has its own alert for a to number below the from number.
        alert(reading ? QStringLiteral("Полето \"До документ номер:\" не може да бъде с по-малка стойност от ") +
                      QStringLiteral("стойността на полето \"От документ номер:\".") + QStringLiteral("\r\n") + kToAlert
                      : kToAlert);
        break;
    case TNumbersFault::to:
        alert(kToAlert);
        break;
    }
    refused = TQuillonJournalField::To;
    return false;
}

void TQuillonJournal::btn_119PDATESClick()
{
    TQuillonJournalPrintData& d = c.journalPrint;
    if (!rangeConfirmed(d.range, d.refused))
        return;
    enable(d.datesIdle, false);
    if (!raw(command::kKLEN, build_PrintByDatesInput()))
        alert_Failure();
    enable(d.datesIdle, true);
}

bool TQuillonJournal::check_PrintByNumbersInput()
{
    return numbersAccepted(c.journalPrint.numbers, false, c.journalPrint.refused);
}

QString TQuillonJournal::build_PrintByNumbersInput()
{
    const TQuillonJournalPrintData& d = c.journalPrint;
    const QString tail = numbersTail(d.numbers);
    return QStringLiteral("P,") + (tail.isEmpty() ? QString() : fontSign() + tail);
}

void TQuillonJournal::btn_119PNUMSClick()
{
    if (!check_PrintByNumbersInput() || !confirm())
        return;
    enable(c.journalPrint.numbersIdle, false);
    if (!raw(command::kKLEN, build_PrintByNumbersInput()))
        alert_Failure();
    enable(c.journalPrint.numbersIdle, true);
}

// ---- Reading ----------------------------------------------------------------------------------

QString TQuillonJournal::build_ReadByDatesInput()
{
    const TQuillonJournalReadData& d = c.journalRead;
    return QStringLiteral("R,") + typeCode(d.type) + format_JournalDateTime(d.range.start()) + QLatin1Char(',') +
        format_JournalDateTime(d.range.end());
}

QString TQuillonJournal::build_ReadByNumbersInput()
{
    const TQuillonJournalReadData& d = c.journalRead;
    return QStringLiteral("R,#") + typeCode(d.type) + numbersTail(d.numbers);
}

bool TQuillonJournal::check_ReadByNumbersInput()
{
    return numbersAccepted(c.journalRead.numbers, true, c.journalRead.refused);
}

void TQuillonJournal::enable_JournalReadControls(bool enable)
{
    this->enable(c.journalRead.idle, enable);
}

void TQuillonJournal::add_Line(const QString& line)
{
    lines << line;
    pending_ << line;
}

void TQuillonJournal::show_NewLines()
{
    if (pending_.isEmpty())
        return;
    if (onLines)
        onLines(pending_);
    pending_.clear();
}

void TQuillonJournal::btn_DeleteKLENClick()
{
    lines.clear();
    pending_.clear();
    if (onClear)
        onClear();
}

bool TQuillonJournal::parse_JournalRows()
{
    marker_ = QStringLiteral("F");
    if (output().isEmpty())
        return false;
    QString row;
    bool started = false;
    const QStringList& f = fields();
    for (int i = 0; i < f.size(); ++i) {
        if (f[i].isEmpty())
            continue;
        if (i == 0) {
            marker_ = f[i];
            if (marker_ == QLatin1String("F"))
                return false;
            if (marker_ == QLatin1String("*"))
                add_Line(QString()); // a new document begins
            continue;
        }
        if (started)
            row += QLatin1Char(',');
        row += f[i];
        started = true;
    }
    add_Line(row);
    return true;
}

bool TQuillonJournal::read_Loop(const QString& input)
{
    btn_DeleteKLENClick();
    TLongWork::Run run(c.work, 0);
    if (!raw(command::kKLEN, input)) {
        alert_Failure();
        return false;
    }
    parse_JournalRows();
    if (marker_ == QLatin1String("F")) {
        information(QStringLiteral("Няма намерени документи в посочения интервал."));
        return true;
    }
    // The window gets its turn (and the lines read) at most every 25 ms; a stop is
    // seen between any two portions, and says where it cut the journal.
    while (marker_ != QLatin1String("F")) {
        if (run.next()) {
            stopped();
            break;
        }
        if (!raw(command::kKLEN, QStringLiteral("N"))) {
            // A lost portion must not pass for the journal's end: say so, keep what was read.
            alert_Failure();
            return false;
        }
        parse_JournalRows();
    }
    return true;
}

void TQuillonJournal::stopped()
{
    // A stop the technician's disconnect brought ends the reading without a word.
    if (c.dm.settings().Connected.toDevice)
        alert(TToolMessages::journalStoppedAfterLineText(lines.size()));
}

bool TQuillonJournal::read_Journal()
{
    enable_JournalReadControls(false);
    bool result = false;
    try {
        TQuillonJournalReadData& d = c.journalRead;
        if (d.tab != 1) {
            if (rangeConfirmed(d.range, d.refused))
                result = read_Loop(build_ReadByDatesInput());
        } else if (check_ReadByNumbersInput() && confirm()) {
            result = read_Loop(build_ReadByNumbersInput());
        }
    } catch (const std::exception& e) {
        alert_Exception(e);
    }
    show_NewLines(); // the lines read so far, also after a failure or a stop
    enable_JournalReadControls(true);
    return result;
}

void TQuillonJournal::btn_SAVE_KLENClick()
{
    const QString file = chooseSaveFile ? chooseSaveFile() : QString();
    if (!file.isEmpty())
        save_Journal(file); // nothing is written when the user cancels
}

bool TQuillonJournal::save_Journal(const QString& fileName)
{
    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const QString& line : lines) {
        if (!ok)
            break;
        ok = file.write(line.toUtf8() + '\n') >= 0;
    }
    if (ok && file.commit())
        return true;
    alert(QStringLiteral("Файлът не може да бъде записан: ") + fileName + QStringLiteral("\r\n") + file.errorString());
    return false;
}
