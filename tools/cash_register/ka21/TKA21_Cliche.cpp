#include "tools/cash_register/ka21/TKA21_Cliche.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "shell/DeviceModels.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/TSingleByteCodePage.h"
#include "shell/ModelTraits.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolMessages.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <QFile>

namespace {

const QString kSaved = QStringLiteral("Данните за записани успешно.");

QString trimmedLine(const QString& text)
{
    // Blanks and control characters go from both ends.
    int from = 0;
    int to = int(text.size());
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

bool TKA21_Cliche::readLines(int tableNo, QStringList& lines, int& current)
{
    for (int i = 1; i <= kLines; ++i) {
        const TToolReply reply = x_.table(ka21codec::readForm(tableNo, i, {lines.value(current)}));
        if (!x_.StatusUpdate(reply))
            return false;
        if (!x_.StatusUpdate_255(reply.answer))
            return true;
        // an answer without the line's field reads nothing of it: the line keeps its text
        TKA21Access::needFields(reply.fields(), tableNo, i, 3);
        lines[i - 1] = reply.field(2);
        current = i - 1;
    }
    return true;
}

void TKA21_Cliche::readCliche(TKA21_ClicheValues& v)
{
    x_.guarded(QStringLiteral("readCliche"), [&] {
        if (!readLines(ka21table::kHeader, v.header, v.headerCurrent))
            return false;
        v.footerCurrent = 0;
        if (!readLines(ka21table::kFooter, v.footer, v.footerCurrent))
            return false;
        showClockFailure(v);
        v.headerCurrent = 0;
        v.footerCurrent = 0;
        return true;
    });
}

bool TKA21_Cliche::sumsAllowWrite()
{
    try {
        TCommandsItem* c = x_.named(QStringLiteral("Get_AdditionalDailyInfo_11"));
        if (!c || !c->iParams.find(QStringLiteral("Option")))
            return true;
        TKA21Access::setInput(*c, QStringLiteral("Option"), QStringLiteral("0"));
        (void)x_.executeReply(*c); // the sums are judged below: a text that is no number lets the write go
        // The sums are decimal texts ("0.00" .. "9999999.99"): one above zero means
        // the day has takings and the header must wait for the Z report.
        for (int i = 0; i < 8; ++i) {
            bool ok = false;
            const double sum = TKA21Access::output(*c, i).trimmed().toDouble(&ok);
            if (!ok)
                return true;
            if (sum > 0) {
                x_.showInfo(QStringLiteral("Има натрупани суми за текущия отчет.\r\nНаправете Z отчет за да "
                                           "промените хедъра."));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        x_.messages().alert(QString::fromUtf8(e.what()));
        return true;
    }
}

QStringList TKA21_Cliche::linesToSend(const QStringList& lines)
{
    QStringList out;
    for (int n = 1; n <= kLines; ++n) {
        QString text = lines.value(n - 1).left(kLineSize); // a longer line is cut to the line's size
        out << (text.isEmpty() ? QStringLiteral(" ") : text);
    }
    return out;
}

bool TKA21_Cliche::writeLines(int tableNo, const QStringList& lines, const QString& caption)
{
    try {
        const QStringList texts = linesToSend(lines);
        const TToolSession::TUnit unit(x_.session()); // every line of the text
        for (int n = 1; n <= kLines; ++n)
            if (!x_.writeRowChecked(tableNo, n, {{caption.arg(n), texts[n - 1]}}))
                return false;
        return true;
    } catch (const std::exception& e) {
        x_.messages().alert(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TKA21_Cliche::btnSetClicheClick(const TKA21_ClicheValues& v)
{
    return x_.guarded(QStringLiteral("btnSetClicheClick"), [&] {
        if (!sumsAllowWrite())
            return false;
        // every line of both texts checked before the first one is sent
        std::vector<TKA21_Field> all;
        const QStringList header = linesToSend(v.header), footer = linesToSend(v.footer);
        for (int n = 1; n <= kLines; ++n)
            all.push_back({QStringLiteral("Хедър, ред %1").arg(n), header[n - 1]});
        for (int n = 1; n <= kLines; ++n)
            all.push_back({QStringLiteral("Футър, ред %1").arg(n), footer[n - 1]});
        if (x_.refused(all))
            return false;
        if (!writeLines(ka21table::kHeader, v.header, QStringLiteral("Хедър, ред %1")) ||
            !writeLines(ka21table::kFooter, v.footer, QStringLiteral("Футър, ред %1")))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

void TKA21_Cliche::showClockFailure(TKA21_ClicheValues& v)
{
    QString failure;
    if (!read_DeviceDateTime(v, &failure) && !failure.isEmpty())
        x_.messages().plainMessage(failure);
}

bool TKA21_Cliche::read_DeviceDateTime(TKA21_ClicheValues& v, QString* failure)
{
    try {
        if (modelTraits(x_.model()).newDevice) {
            TCommandsItem* c = x_.core().findBy_HumanName_1(QStringLiteral("062_info_Get_DateTime_01"));
            if (!c)
                return false;
            if (!x_.StatusUpdate(x_.executeReply(*c)))
                return true;
            bool d = false, m = false, y = false;
            const QString day = TKA21Access::output(*c, QStringLiteral("Day"), &d);
            const QString month = TKA21Access::output(*c, QStringLiteral("Month"), &m);
            const QString year = TKA21Access::output(*c, QStringLiteral("Year"), &y);
            if (!d || !m || !y)
                return false;
            int yy = int(TKA21Access::toInteger(year));
            if (yy < 2000)
                yy += 2000;
            v.date = QDate(yy, int(TKA21Access::toInteger(month)), int(TKA21Access::toInteger(day)));
            bool h = false, mi = false, s = false;
            const QString hour = TKA21Access::output(*c, QStringLiteral("Hour"), &h);
            const QString minute = TKA21Access::output(*c, QStringLiteral("Minute"), &mi);
            const QString second = TKA21Access::output(*c, QStringLiteral("Second"), &s);
            if (!h || !mi || !s)
                return false;
            v.time = QTime(int(TKA21Access::toInteger(hour)), int(TKA21Access::toInteger(minute)),
                           int(TKA21Access::toInteger(second)));
            return true;
        }
        const TToolReply reply = x_.exchange(ka21cmd::kReadDateTime, QString());
        if (!reply.exchanged) {
            if (failure)
                *failure = reply.message;
            return false;
        }
        QString answer = reply.answer;
        const QString day = TFDMisc::get_Value_Before(answer, QStringLiteral("-"), true);
        const QString month = TFDMisc::get_Value_Before(answer, QStringLiteral("-"), true);
        const QString year = TFDMisc::get_Value_Before(answer, QStringLiteral(" "), true);
        const QString hour = TFDMisc::get_Value_Before(answer, QStringLiteral(":"), true);
        const QString minute = TFDMisc::get_Value_Before(answer, QStringLiteral(":"), true);
        const QString second = answer;
        int yy = int(TKA21Access::toInteger(year));
        if (yy < 2000)
            yy += 2000;
        v.date = QDate(yy, int(TKA21Access::toInteger(month)), int(TKA21Access::toInteger(day)));
        v.time = QTime(int(TKA21Access::toInteger(hour)), int(TKA21Access::toInteger(minute)),
                       int(TKA21Access::toInteger(second)));
        return true;
    } catch (const std::exception& e) {
        x_.messages().plainMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

void TKA21_Cliche::btnGetDateECRClick(TKA21_ClicheValues& v)
{
    x_.guarded(QStringLiteral("btnGetDateECRClick"), [&] {
        showClockFailure(v);
        return true;
    });
}

bool TKA21_Cliche::btnSetDateECRClick(const TKA21_ClicheValues& v)
{
    return x_.guarded(QStringLiteral("btnSetDateECRClick"), [&] {
        if (x_.dateRefused(v.date))
            return false;
        int year = v.date.year();
        if (year > 2000)
            year -= 2000;
        TCommandsItem* c = x_.named(QStringLiteral("Set_DateTime"));
        if (!c)
            return false;
        TKA21Access::setInput(*c, 0,
                                 twoDigits(v.date.day()) + QLatin1Char('-') + twoDigits(v.date.month()) +
                                     QLatin1Char('-') + twoDigits(year) + QLatin1Char(' ') + twoDigits(v.time.hour()) +
                                     QLatin1Char(':') + twoDigits(v.time.minute()) + QLatin1Char(':') +
                                     twoDigits(v.time.second()));
        if (!x_.execute(*c))
            return false;
        x_.showInfo(kSaved);
        return true;
    });
}

QString TKA21_Cliche::memoTxt_Left(const QString& txtVal, int maxChars)
{
    const QString t = trimmedLine(txtVal);
    return t.size() < maxChars ? t + QString(maxChars - t.size(), QLatin1Char(' ')) : t;
}

QString TKA21_Cliche::memoTxt_Right(const QString& txtVal, int maxChars)
{
    const QString t = trimmedLine(txtVal);
    return t.size() < maxChars ? QString(maxChars - t.size(), QLatin1Char(' ')) + t : t;
}

QString TKA21_Cliche::memoTxt_Center(const QString& txtVal, int MaxChars)
{
    const QString t = trimmedLine(txtVal);
    if (t.size() >= MaxChars)
        return t;
    const QString pad((MaxChars - t.size()) / 2, QLatin1Char(' '));
    return pad + t + pad;
}

bool TKA21_Cliche::exportLines(const QString& fileName, const TKA21_ClicheValues& v, QString& error)
{
    return writeLines1251(fileName, v.header + v.footer, error);
}

bool TKA21_Cliche::importLines(const QString& fileName, TKA21_ClicheValues& v, QString& error)
{
    return readHeaderFooterLines(fileName, kLines, v.header, v.footer, error);
}
