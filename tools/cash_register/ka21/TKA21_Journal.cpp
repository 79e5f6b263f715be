#include "tools/cash_register/ka21/TKA21_Journal.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "support/TSingleByteCodePage.h"
#include "tools/common/TLongWork.h"
#include "shell/ModelTraits.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TToolFields.h"
#include "tools/common/TToolMessages.h"

#include <QFile>

namespace {

QString ddmmyy(const QDateTime& t)
{
    return t.date().toString(QStringLiteral("ddMMyy"));
}

QString hhmmss(const QDateTime& t)
{
    return t.time().toString(QStringLiteral("HHmmss"));
}

QDateTime toTheSecond(const QDateTime& t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

} // namespace

QStringList TKA21_Journal::docTypes()
{
    return {QStringLiteral("Всички видове документи"), QStringLiteral("Фискални бонове"),
            QStringLiteral("Дневни Z отчети"),         QStringLiteral("Сл. въведени"),
            QStringLiteral("Сл. изведени "),           QStringLiteral("Дневни X отчети"),
            QStringLiteral("Служебни бонове"),         QStringLiteral("Фактури"),
            QStringLiteral("Сторно фискални бонове"),  QStringLiteral("Сторно фактури")};
}

bool TKA21_Journal::check_KLENDateRange(const QDateTime& start, const QDateTime& end)
{
    if (x_.dateRefused(start.date()) || x_.dateRefused(end.date()))
        return false;
    if (toTheSecond(end) <= toTheSecond(start)) {
        x_.showInfo(QStringLiteral("Крайната дата не може да е по-малка или равна на началната!"));
        return false;
    }
    return true;
}

bool TKA21_Journal::btnGetKLENClick(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink)
{
    TLongWork::Run run(work_, 0);
    if (!run)
        return false;
    TKA21_FlagGuard showErr(x_.ShowErr, false);
    if (!check_KLENDateRange(r.start, r.end))
        return false;
    sink.clear();
    try {
        return readOlder(r, sink);
    } catch (const std::exception& e) {
        x_.messages().plainMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TKA21_Journal::readOlder(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink)
{
    if (modelTraits(x_.rowModel()).journalByDocsRange) {
        TCommandsItem* first = x_.named(QStringLiteral("Set_DocsRange_ByDateTime"));
        if (!first)
            return false;
        TKA21Access::setInput(*first, 1, QStringLiteral("A"));
        TKA21Access::setInput(*first, 2, ddmmyy(r.start) + hhmmss(r.start));
        TKA21Access::setInput(*first, 3, ddmmyy(r.end) + hhmmss(r.end));
        if (!x_.execute(*first) || TKA21Access::output(*first, 0) != QLatin1String("P"))
            return false;
        sink.add(TKA21Access::output(*first, 1));
        work_.setDone(1);
        return readFollowing(sink, [this](TToolReply& reply, std::optional<QString>& line) {
            TCommandsItem* next = x_.named(QStringLiteral("Get_NextTextRow"));
            if (!next)
                return false;
            reply = x_.executeReply(*next);
            if (TKA21Access::output(*next, 0) == QLatin1String("P"))
                line = TKA21Access::output(*next, 1);
            return true;
        });
    }
    TCommandsItem* first = x_.byCode(ka21cmd::kJournal, 0, 0);
    if (!first)
        return false;
    TKA21Access::setInput(*first, 1, QStringLiteral("A"));
    TKA21Access::setInput(*first, 2, ddmmyy(r.start));
    TKA21Access::setInput(*first, 3, hhmmss(r.start));
    TKA21Access::setInput(*first, 4, ddmmyy(r.end));
    TKA21Access::setInput(*first, 5, hhmmss(r.end));
    if (!x_.execute(*first) || TKA21Access::output(*first, 0) != QLatin1String("P"))
        return false;
    sink.add(TKA21Access::output(*first, 1));
    work_.setDone(1);
    return readFollowing(sink, [this](TToolReply& reply, std::optional<QString>& line) {
        reply = x_.exchange(ka21cmd::kJournal, QStringLiteral("N"));
        if (reply.field(0) == QLatin1String("P"))
            line = reply.answer.mid(2);
        return true;
    });
}

bool TKA21_Journal::readFollowing(const TKA21_JournalSink& sink, const std::function<bool(TToolReply&, std::optional<QString>&)>& step)
{
    for (;;) {
        if (work_.pumpDue()) {
            stoppedAfterLine(work_.done());
            return true;
        }
        if (work_.done() >= maxDocumentLines_) {
            x_.messages().alert(journalPeriodCutText(work_.done()));
            return true;
        }
        TToolReply reply;
        std::optional<QString> line;
        if (!step(reply, line))
            return true;
        if (!x_.StatusUpdate(reply))
            return !failedAt(reply, work_.done());
        if (!line)
            return true;
        sink.add(*line);
        work_.setDone(work_.done() + 1);
        if (work_.stopRequested()) {
            stoppedAfterLine(work_.done());
            return true;
        }
    }
}

// A stop the technician's disconnect brought ends the reading without a word.
void TKA21_Journal::stoppedAfterLine(int linesRead)
{
    if (!x_.disconnected())
        x_.messages().alert(TToolMessages::journalStoppedAfterLineText(linesRead));
}

void TKA21_Journal::stoppedAtDocument(qint64 n)
{
    if (!x_.disconnected())
        x_.messages().alert(TToolMessages::journalStoppedAtDocumentText(n));
}

bool TKA21_Journal::btnGetKLENnewClick(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink)
{
    TLongWork::Run run(work_, 0);
    if (!run)
        return false;
    if (!r.chbxKLrangeBynum)
        return getKLENbyDate(r, sink);
    if (r.cbxKLdocType == kZReports)
        return getKLENbyZrep(r.edKLfromNo, r.edKLtoNo, r.cbxKLdocType, sink);
    return getKLENbyNum(r.edKLfromNo, r.edKLtoNo, r.cbxKLdocType, sink);
}

bool TKA21_Journal::failedAt(const TToolReply& reply, int linesRead)
{
    if (!reply.linkFailed() && reply.exchanged)
        return false; // the device's own "no more" (an error code): the reading is complete
    x_.tellLinkLost(QStringLiteral("Четенето на КЛЕН спря след ред %1: %2\r\n")
                        .arg(linesRead)
                        .arg(reply.message.isEmpty() ? QStringLiteral("устройството не отговори") : reply.message) +
                    TToolMessages::journalNotWholeText());
    return true;
}

// One document: opened with "0,n,type", then its lines with "1" until an "F". The
// lines are the answers as they stand (no field of them split), the window working
// between two of them; a document that never ends is cut at its bound.
bool TKA21_Journal::readDocument(qint64 n, int docType, const TKA21_JournalSink& sink, bool& failed)
{
    const TToolReply opened = x_.exchange(ka21cmd::kJournalDocument, QStringLiteral("0,%1,%2").arg(n).arg(docType));
    if (opened.answer.isEmpty()) {
        failed = true;
        documentFailed(n, opened);
        return false;
    }
    if (opened.answer.startsWith(QLatin1Char('F')))
        return true; // no document of that number and type
    for (int lines = 0;; ++lines) {
        if (lines == maxDocumentLines_) {
            failed = true;
            x_.messages().alert(journalDocumentCutText(n, maxDocumentLines_));
            return false;
        }
        if (work_.pumpDue())
            return false;
        const TToolReply line = x_.exchange(ka21cmd::kJournalDocument, QStringLiteral("1"), QChar());
        const QString& answer = line.answer;
        if (answer.isEmpty()) {
            failed = true;
            documentFailed(n, line);
            return false;
        }
        if (answer.startsWith(QLatin1Char('F')))
            return true;
        sink.add(answer.startsWith(QLatin1String("P,")) ? answer.mid(2) : answer);
    }
}

void TKA21_Journal::documentFailed(qint64 n, const TToolReply& reply)
{
    x_.tellLinkLost(QStringLiteral("Четенето на КЛЕН спря при документ %1: %2\r\n")
                        .arg(n)
                        .arg(reply.message.isEmpty() ? QStringLiteral("устройството не отговори") : reply.message) +
                    TToolMessages::journalNotWholeText());
}

bool TKA21_Journal::getKLENbyNum(const QString& from, const QString& to, int docType, const TKA21_JournalSink& sink)
{
    TKA21_FlagGuard showErr(x_.ShowErr, false);
    bool failed = false;
    const bool done = x_.guarded(QStringLiteral("getKLENbyNum"), [&] {
        const qint64 first = TKA21Access::toInteger(from);
        const qint64 last = TKA21Access::toInteger(to);
        if (last < first) {
            x_.showInfo(QStringLiteral("\"От номер\" не може да е по-голям от \"До номер\""));
            return false;
        }
        sink.clear();
        work_.setTotal(int(std::min<qint64>(last - first + 1, 1 << 30)));
        work_.setDone(0);
        for (qint64 n = first; n <= last; ++n) {
            if (work_.pumpDue()) {
                stoppedAtDocument(n);
                break;
            }
            const bool goOn = readDocument(n, docType, sink, failed);
            work_.setDone(int(n - first + 1));
            if (!failed && !goOn)
                stoppedAtDocument(n);
            if (failed || !goOn)
                break;
        }
        return true;
    });
    if (!failed)
        x_.messages().statusText(QString());
    return done;
}

bool TKA21_Journal::getKLENbyDate(const TKA21_JournalRequest& r, const TKA21_JournalSink& sink)
{
    TKA21_FlagGuard showErr(x_.ShowErr, false);
    return x_.guarded(QStringLiteral("getKLENbyDate"), [&] {
        if (!check_KLENDateRange(r.start, r.end))
            return false;
        const TToolReply reply = x_.exchange(ka21cmd::kJournalRange, QStringLiteral("D,%1,").arg(r.cbxKLdocType) + ddmmyy(r.start) +
                                                    hhmmss(r.start) + QLatin1Char(',') + ddmmyy(r.end) + hhmmss(r.end));
        if (!x_.StatusUpdate(reply))
            return false;
        const QString& answer = reply.answer;
        if (answer.startsWith(QLatin1Char('F'))) {
            x_.showInfo(QStringLiteral("Няма документи в периода"));
            return false;
        }
        return getKLENbyNum(TKA21Access::field(answer, 1, QLatin1Char(',')),
                            TKA21Access::field(answer, 2, QLatin1Char(',')), r.cbxKLdocType, sink);
    });
}

bool TKA21_Journal::getKLENbyZrep(const QString& from, const QString& to, int docType, const TKA21_JournalSink& sink)
{
    TKA21_FlagGuard showErr(x_.ShowErr, false);
    return x_.guarded(QStringLiteral("getKLENbyZrep"), [&] {
        const QString refusal = toolFieldRefusal({QStringLiteral("От документ номер:"), from}, QStringLiteral(","));
        const QString refusalTo = toolFieldRefusal({QStringLiteral("До документ номер:"), to}, QString());
        if (!refusal.isEmpty() || !refusalTo.isEmpty()) {
            x_.messages().alert(refusal.isEmpty() ? refusalTo : refusal);
            return false;
        }
        const TToolReply reply = x_.exchange(ka21cmd::kJournalRange, QStringLiteral("Z,%1,").arg(docType) + from + QLatin1Char(',') + to);
        const QString& answer = reply.answer;
        if (answer.startsWith(QLatin1Char('F'))) {
            x_.showInfo(QStringLiteral("Няма документи в периода"));
            return false;
        }
        if (answer.isEmpty())
            return false;
        return getKLENbyNum(TKA21Access::field(answer, 1, QLatin1Char(',')),
                            TKA21Access::field(answer, 2, QLatin1Char(',')), docType, sink);
    });
}

bool TKA21_Journal::saveLines(const QString& fileName, const QStringList& lines, QString& error)
{
    return writeLines1251(fileName, lines, error);
}
