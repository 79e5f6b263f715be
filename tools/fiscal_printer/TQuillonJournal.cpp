#include "tools/fiscal_printer/TQuillonJournal.h"

#include "tools/common/TLongWork.h"
#include "support/IntegerText.h"

#include <QSaveFile>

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

const QStringList kInfoLabels = {QStringLiteral("lb_119I_TOT"), QStringLiteral("lb_119I_USED"),
                                 QStringLiteral("lb_119I_C1"),  QStringLiteral("lb_119I_C2"),
                                 QStringLiteral("lb_119I_D1"),  QStringLiteral("lb_119I_D2")};
const QStringList kCheckLabels = {QStringLiteral("lb_119CRZ_FDOCS"), QStringLiteral("lb_119CRZ_DT"),
                                  QStringLiteral("lb_119CRZ_DOCSNUM"), QStringLiteral("lb_119CRZ_BUFSIZE"),
                                  QStringLiteral("lb_119CRZ_SK"), QStringLiteral("lb_119CRZ_SZ")};
const QStringList kReadControls = {
    QStringLiteral("btn_119R_DATES"),     QStringLiteral("btn_SAVE_KLEN"),      QStringLiteral("btn_DeleteKLEN"),
    QStringLiteral("lb_119R_TYPE"),       QStringLiteral("cbx_119R_TYPE"),      QStringLiteral("lb_119R_START_D11"),
    QStringLiteral("dtp_119R_START_D11"), QStringLiteral("dtp_119R_START_D12"), QStringLiteral("lb_119R_END_D11"),
    QStringLiteral("dtp_119R_END_D11"),   QStringLiteral("dtp_119R_END_D12")};

// The number checks of printing and reading: with the Z box the Z number, then the
// optional from and to numbers; without it a from number and an optional to number.
enum class TNumbersFault { none, z, from, to, toBelowFrom };

TNumbersFault check_Numbers(bool withZ, const QString& z, const QString& from, const QString& to)
{
    qlonglong zv = 0, fv = 0, tv = 0;
    if (withZ) {
        if (!toLong(z, zv) || zv < 0)
            return TNumbersFault::z;
        if (from.trimmed().isEmpty())
            return TNumbersFault::none;
        if (!toLong(from, fv))
            return TNumbersFault::from;
        if (to.trimmed().isEmpty())
            return TNumbersFault::none;
        return !toLong(to, tv) || tv < fv ? TNumbersFault::to : TNumbersFault::none;
    }
    if (!toLong(from, fv))
        return TNumbersFault::from;
    if (to.trimmed().isEmpty())
        return TNumbersFault::none;
    if (!toLong(to, tv))
        return TNumbersFault::to;
    return tv < fv ? TNumbersFault::toBelowFrom : TNumbersFault::none;
}

// The numbers part of a print or read input: each part only when the edit before it is not empty.
QString numbersTail(bool withZ, const QString& z, const QString& from, const QString& to)
{
    QString tail;
    if (withZ)
        tail = QLatin1Char('*') + z.trimmed();
    if (!from.trimmed().isEmpty()) {
        tail += (withZ ? QStringLiteral(",") : QString()) + from.trimmed();
        if (!to.trimmed().isEmpty())
            tail += QLatin1Char(',') + to.trimmed();
    }
    return tail;
}

} // namespace

TQuillonJournal::TQuillonJournal(TQuillonContext& context) : TQuillonLogic(context)
{
    pumping_ = QObject::connect(&c.work, &TLongWork::pumping, [this] { show_NewLines(); });
}

TQuillonJournal::~TQuillonJournal()
{
    QObject::disconnect(pumping_);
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

QDateTime TQuillonJournal::joined(const char* datePicker, const char* timePicker) const
{
    return QDateTime(c.values.get(QLatin1String(datePicker)).dateTime.date(),
                     c.values.get(QLatin1String(timePicker)).dateTime.time());
}

QString TQuillonJournal::typeCode(const char* list) const
{
    const int item = c.values.index(QLatin1String(list));
    return item >= 0 && item < int(kDocumentTypes.size()) ? QString::fromUtf8(kDocumentTypes[std::size_t(item)].code)
                                                           : QString();
}

QString TQuillonJournal::fontSign() const
{
    return c.values.checked(QStringLiteral("chbx_119FONT")) ? QStringLiteral("<") : QStringLiteral(">");
}

void TQuillonJournal::enable(const QStringList& controls, bool on)
{
    for (const QString& name : controls)
        v().setEnabled(name, on);
    repaint();
}

// ---- General information, differences, Z-report check ---------------------------------

void TQuillonJournal::btn_119IClick()
{
    for (const QString& l : kInfoLabels)
        v().setText(l, QStringLiteral("......."));
    enable({QStringLiteral("btn_119I"), QStringLiteral("btn_FORMAT_KLEN"), QStringLiteral("btn_119_CP")}, false);
    if (!raw(119, QStringLiteral("I")))
        alert_Failure();
    else
        parse_JournalInfo();
    enable({QStringLiteral("btn_119I"), QStringLiteral("btn_119_CP")}, true);
}

bool TQuillonJournal::parse_JournalInfo()
{
    const QStringList& f = fields();
    qlonglong total = 0;
    for (int i = 0; i < f.size() && i < 7; ++i) {
        if (f[i].isEmpty())
            continue;
        if (i == 0) {
            if (f[i] == QLatin1String("F"))
                alert(QStringLiteral("Принтера не връща данни за тази команда."));
        } else if (i == 1) {
            v().setText(kInfoLabels[0], f[i]);
            if (!toLong(f[i], total))
                return false;
        } else if (i == 2) {
            qlonglong used = 0;
            if (!toLong(f[i], used) || total == 0)
                return false; // a total of 0 leaves the rest at "......."
            v().setText(kInfoLabels[1], f[i] + QStringLiteral(" [") +
                                            QString::number(double(used) / double(total) * 100.0, 'f', 8) +
                                            QStringLiteral("%]"));
        } else {
            v().setText(kInfoLabels[i - 1], f[i]);
        }
    }
    return true;
}

void TQuillonJournal::btn_119_CPClick()
{
    enable({QStringLiteral("btn_119I"), QStringLiteral("btn_FORMAT_KLEN"), QStringLiteral("btn_119_CP")}, false);
    if (!raw(119, QStringLiteral("C,P")))
        alert_Failure();
    enable({QStringLiteral("btn_119I"), QStringLiteral("btn_119_CP")}, true);
}

bool TQuillonJournal::check_ZReportNumber()
{
    qlonglong number = 0;
    if (toLong(v().text(QStringLiteral("ed_119CRZ")), number) && number >= 0)
        return true;
    refuse(QStringLiteral("Моля въведете правилен номер на Z-отчет!"), QStringLiteral("ed_119CRZ"));
    return false;
}

void TQuillonJournal::btn_119_CRZClick()
{
    for (const QString& l : kCheckLabels)
        v().setText(l, QStringLiteral("......."));
    v().setVisible(QStringLiteral("lb_119CRZ_SZ_0"), false);
    v().setVisible(QStringLiteral("lb_119CRZ_SZ"), false);
    repaint();
    if (!check_ZReportNumber() || !confirm())
        return;
    enable({QStringLiteral("btn_119_CRZ")}, false);
    const QString number = v().text(QStringLiteral("ed_119CRZ")).trimmed();
    [&] {
        if (!raw(119, QStringLiteral("C,R") + number)) {
            alert_Failure();
            return;
        }
        if (output().isEmpty() || output().startsWith(u'F')) {
            information(kNotFound);
            return;
        }
        for (int i = 1; i <= 2; ++i)
            if (!field(i).isEmpty())
                v().setText(kCheckLabels[i - 1], field(i));
        if (!raw(119, QStringLiteral("C,Z") + number)) {
            alert_Failure();
            return;
        }
        if (output().isEmpty() || output() == QLatin1String("F")) {
            information(kNotFound);
            return;
        }
        if (output().startsWith(u'F')) {
            information(QStringLiteral("ВНИМАНИЕ - контролната сума е невалидна!!!"));
            v().setVisible(QStringLiteral("lb_119CRZ_SZ_0"), true);
            v().setVisible(QStringLiteral("lb_119CRZ_SZ"), true);
        }
        for (int i = 1; i <= 4; ++i)
            if (!field(i).isEmpty())
                v().setText(kCheckLabels[i + 1], field(i));
    }();
    enable({QStringLiteral("btn_119_CRZ")}, true);
}

// ---- Printing ----------------------------------------------------------------------------

QString TQuillonJournal::build_PrintByDatesInput()
{
    return QStringLiteral("P,") + fontSign() + typeCode("cbx_119PTYPE") +
        format_JournalDateTime(joined("dtp_119PSTART_D11", "dtp_119PSTART_D12")) + QLatin1Char(',') +
        format_JournalDateTime(joined("dtp_119PEND_D21", "dtp_119PEND_D22"));
}

void TQuillonJournal::btn_119PDATESClick()
{
    if (joined("dtp_119PSTART_D11", "dtp_119PSTART_D12") > joined("dtp_119PEND_D21", "dtp_119PEND_D22")) {
        refuse(kDatesAlert, QStringLiteral("dtp_119PEND_D21"));
        return;
    }
    if (!datesWritable(joined("dtp_119PSTART_D11", "dtp_119PSTART_D12").date(),
                       joined("dtp_119PEND_D21", "dtp_119PEND_D22").date()) ||
        !confirm())
        return;
    const QStringList controls = {QStringLiteral("btn_119PDATES"),     QStringLiteral("cbx_119PTYPE"),
                                  QStringLiteral("chbx_119FONT"),      QStringLiteral("dtp_119PSTART_D11"),
                                  QStringLiteral("dtp_119PSTART_D12"), QStringLiteral("dtp_119PEND_D21"),
                                  QStringLiteral("dtp_119PEND_D22")};
    enable(controls, false);
    if (!raw(119, build_PrintByDatesInput()))
        alert_Failure();
    enable(controls, true);
}

bool TQuillonJournal::check_PrintByNumbersInput()
{
    switch (check_Numbers(v().checked(QStringLiteral("chbx_119P_ZNUM")), v().text(QStringLiteral("ed_119P_ZNUM")),
                          v().text(QStringLiteral("ed_119P_D1")), v().text(QStringLiteral("ed_119P_D2")))) {
    case TNumbersFault::none:
        return true;
    case TNumbersFault::z:
        refuse(kZAlert, QStringLiteral("ed_119P_ZNUM"));
        return false;
    case TNumbersFault::from:
        refuse(kFromAlert, QStringLiteral("ed_119P_D1"));
        return false;
    case TNumbersFault::to:
    case TNumbersFault::toBelowFrom:
        refuse(kToAlert, QStringLiteral("ed_119P_D2"));
        return false;
    }
    return false;
}

QString TQuillonJournal::build_PrintByNumbersInput()
{
    const QString tail = numbersTail(v().checked(QStringLiteral("chbx_119P_ZNUM")),
                                     v().text(QStringLiteral("ed_119P_ZNUM")), v().text(QStringLiteral("ed_119P_D1")),
                                     v().text(QStringLiteral("ed_119P_D2")));
    return QStringLiteral("P,") + (tail.isEmpty() ? QString() : fontSign() + tail);
}

void TQuillonJournal::btn_119PNUMSClick()
{
    if (!check_PrintByNumbersInput() || !confirm())
        return;
    const QStringList controls = {QStringLiteral("chbx_119P_ZNUM"), QStringLiteral("btn_119PNUMS"),
                                  QStringLiteral("ed_119P_ZNUM"),   QStringLiteral("ed_119P_D1"),
                                  QStringLiteral("ed_119P_D2"),     QStringLiteral("chbx_119FONT")};
    enable(controls, false);
    if (!raw(119, build_PrintByNumbersInput()))
        alert_Failure();
    enable(controls, true);
}

// ---- Reading ----------------------------------------------------------------------------------

QString TQuillonJournal::build_ReadByDatesInput()
{
    return QStringLiteral("R,") + typeCode("cbx_119R_TYPE") +
        format_JournalDateTime(joined("dtp_119R_START_D11", "dtp_119R_START_D12")) + QLatin1Char(',') +
        format_JournalDateTime(joined("dtp_119R_END_D11", "dtp_119R_END_D12"));
}

QString TQuillonJournal::build_ReadByNumbersInput()
{
    return QStringLiteral("R,#") + typeCode("cbx_119R_TYPE") +
        numbersTail(v().checked(QStringLiteral("chbx_119RZNUM")), v().text(QStringLiteral("ed_119R_ZNUM")),
                    v().text(QStringLiteral("ed_119R_D1")), v().text(QStringLiteral("ed_119R_D2")));
}

bool TQuillonJournal::check_ReadByNumbersInput()
{
    switch (check_Numbers(v().checked(QStringLiteral("chbx_119RZNUM")), v().text(QStringLiteral("ed_119R_ZNUM")),
                          v().text(QStringLiteral("ed_119R_D1")), v().text(QStringLiteral("ed_119R_D2")))) {
    case TNumbersFault::none:
        return true;
    case TNumbersFault::z:
        refuse(kZAlert, QStringLiteral("ed_119R_ZNUM"));
        return false;
    case TNumbersFault::from:
        refuse(kFromAlert, QStringLiteral("ed_119R_D1"));
        return false;
    case TNumbersFault::to:
        refuse(kToAlert, QStringLiteral("ed_119R_D2"));
        return false;
    case TNumbersFault::toBelowFrom:
        refuse(QStringLiteral("Полето \"До документ номер:\" не може да бъде с по-малка стойност от ") +
                   QStringLiteral("стойността на полето \"От документ номер:\".") + QStringLiteral("\r\n") + kToAlert,
               QStringLiteral("ed_119R_D2"));
        return false;
    }
    return false;
}

void TQuillonJournal::enable_JournalReadControls(bool enable)
{
    for (const QString& name : kReadControls)
        v().setEnabled(name, enable);
    v().setEnabled(QStringLiteral("btn_STOP_THIS_1"), !enable);
    repaint();
}

void TQuillonJournal::btn_STOP_THIS_1Click()
{
    c.work.requestStop();
    v().setEnabled(QStringLiteral("btn_STOP_THIS_1"), false);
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
    if (!raw(119, input)) {
        alert_Failure();
        return false;
    }
    parse_JournalRows();
    if (marker_ == QLatin1String("F")) {
        information(QStringLiteral("Няма намерени документи в посочения интервал."));
        return true;
    }
    // The window gets its turn (and the lines read) at most every 25 ms; a stop is
    // seen between any two portions.
    while (marker_ != QLatin1String("F") && !run.next()) {
        if (!raw(119, QStringLiteral("N"))) {
            // A lost portion must not pass for the journal's end: say so, keep what was read.
            alert_Failure();
            return false;
        }
        parse_JournalRows();
    }
    return true;
}

bool TQuillonJournal::read_Journal()
{
    enable_JournalReadControls(false);
    bool result = false;
    try {
        if (v().index(QStringLiteral("pc_GET_KLEN")) != 1) {
            if (joined("dtp_119R_START_D11", "dtp_119R_START_D12") > joined("dtp_119R_END_D11", "dtp_119R_END_D12"))
                refuse(kDatesAlert, QStringLiteral("dtp_119R_END_D12"));
            else if (datesWritable(joined("dtp_119R_START_D11", "dtp_119R_START_D12").date(),
                                   joined("dtp_119R_END_D11", "dtp_119R_END_D12").date()) &&
                     confirm())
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
