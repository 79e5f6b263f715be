/*
 * Checks what TErrContainer writes to its log file and how it reports a row it cannot write. The
 * fixture switches logging on, so set_LastErrorCode adds a row by itself, while the log_ methods
 * are called directly. Tests seed old rows with writeRows where these matter, make a call, then
 * read the file back as raw bytes or decoded lines. Direct calls report a failure by returning
 * false or by throwing; the setter keeps its code and leaves the reason in LastLogFailure(). The
 * last test covers the free functions log_CaughtException and log_Failure, which use Qt warnings
 * when the log is off.
 */
#include "support/LoggedFailures.h"
#include "support/MiscExceptions.h"
#include "support/TErrContainer.h"
#include "support/TSingleByteCodePage.h"
#include "tests/common/PermissionSkips.h"
#include "tests/support/SupportTestRoot.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class ErrorLogTest : public ::testing::Test {
protected:
    // The body runs after root and err are built, although they are declared further down, so the
    // container already has its temporary folders here.
    ErrorLogTest() { err.LogFile().set_LogErrors(true); }

    // Joined without a delimiter, as Folders().Log() ends in one. Worked out at each call, so it
    // follows a change of the file name, such as the switch to csv.
    QString logPath() const { return err.Folders().Log() + err.LogFile().FileName(); }
    // The page must be the one the rows were written in and one that find() knows, as its result
    // is used at once. Skipping empty parts keeps the final CRLF from counting as a line.
    QStringList logLines(quint32 codePage = 1251) const
    {
        return TSingleByteCodePage::find(codePage)
            ->decode(readBytes(logPath()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Replaces the whole log and closes each row with CRLF, as the container does. Rows should be
    // plain ASCII, which reads the same in Latin-1 and in the log's code pages.
    void writeRows(const QStringList& rows)
    {
        writeBytes(logPath(), (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    KnownFoldersInTemp root;
    TErrContainer err;
};

} // namespace

TEST_F(ErrorLogTest, TextRowOfACode)
{
    err.set_LastErrorCode(-23);
    // Read raw, because logLines() would drop the CRLF that has to close the row.
    const QByteArray bytes = readBytes(logPath());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // The first bracket may hold anything but "]"; the group after the code captures the text
    // alone.
    const QRegularExpression row(QStringLiteral("^\\[[^\\]]+\\]\\[ErrorCode:-23\\]: (.*)$"));
    const auto match = row.match(lines[0]);
    ASSERT_TRUE(match.hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(match.captured(1), err.LastErrorMessage());
}

TEST_F(ErrorLogTest, CsvRows)
{
    // Comes before the first row, since the switch renames the log and logPath() then points to
    // the new name.
    err.LogFile().SetFileFormat(TLogFileFormats::csv);
    EXPECT_TRUE(err.LogFile().FileName().endsWith(QStringLiteral("_log.csv")));
    err.set_LastErrorCode(-5);
    err.log_Message(QStringLiteral("disk full"));
    // Quotes inside a field are doubled, and the outer quotes keep the semicolon from ending it:
    // the field is written as "port ""COM 3""; busy".
    err.log_Message(QStringLiteral("port \"COM 3\"; busy"));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3);
    // A code gives three fields and a plain message two. Each is quoted and followed by a
    // semicolon, the last one too.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\"[^\"]+\";\"ErrorCode:-5\";\"[^\"]*\";$")).match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\"[^\"]+\";\"disk full\";$")).match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(";\"port \"\"COM 3\"\"; busy\";"))) << lines[2].toStdString();
}

TEST_F(ErrorLogTest, CodePageFollowsTheLanguage)
{
    // The bytes tell the pages apart: F3 is "ó" in 1250 but a Cyrillic letter in 1251, so a log in
    // the wrong page would fail or need other bytes.
    const struct {
        TErrorLanguages language;
        const char* message;
        QByteArray bytes;
    } cases[] = {
        {TErrorLanguages::Bulgarian, "Грешка", QByteArray("\xC3\xF0\xE5\xF8\xEA\xE0")},
        {TErrorLanguages::Romanian, "ăşţ", QByteArray("\xE3\xBA\xFE")},
        {TErrorLanguages::Poland, "łó", QByteArray("\xB3\xF3")},
    };
    for (const auto& c : cases) {
        // Each language starts a new file, so no log mixes rows of two encodings.
        QFile::remove(logPath());
        err.set_Language(c.language);
        ASSERT_TRUE(err.log_Message(QString::fromUtf8(c.message)));
        EXPECT_TRUE(readBytes(logPath()).endsWith("]: " + c.bytes + "\r\n")) << c.message;
    }
}

TEST_F(ErrorLogTest, RowLimitKeepsTheNewest)
{
    // Five old rows and the new one make six. Limit 3 keeps r4, r5 and the newest; 0 and -5 both
    // mean no limit and keep all six, from r1 on.
    const struct {
        int limit;
        int expectedLimit;
        int expectedRows;
    } cases[] = {{3, 3, 3}, {0, 0, 6}, {-5, 0, 6}};
    for (const auto& c : cases) {
        writeRows({QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4"),
                   QStringLiteral("r5")});
        err.LogFile().set_RowsCountLimitation(c.limit);
        EXPECT_EQ(err.LogFile().RowsCountLimitation(), c.expectedLimit);
        ASSERT_TRUE(err.log_Message(QStringLiteral("newest")));
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), c.expectedRows) << c.limit;
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("]: newest")));
        EXPECT_EQ(lines.first(), c.expectedRows == 3 ? QStringLiteral("r4") : QStringLiteral("r1"));
    }
}

TEST_F(ErrorLogTest, AppendOffKeepsOnlyTheNewRow)
{
    writeRows({QStringLiteral("old 1"), QStringLiteral("old 2")});
    err.LogFile().set_AppendFile(false);
    ASSERT_TRUE(err.log_Message(QStringLiteral("new")));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("]: new")));
}

TEST_F(ErrorLogTest, AppendOffKeepsTheOldLogWhenTheNewOneCannotBeWritten)
{
    writeRows({QStringLiteral("old 1"), QStringLiteral("old 2")});
    const QByteArray old = readBytes(logPath());
    err.LogFile().set_AppendFile(false);
    err.LogFile().set_CodePage(65001); // no single-byte code page: the new file is never complete
    EXPECT_ANY_THROW(err.log_Message(QStringLiteral("new")));
    // A failed replacement must leave the old log as it was to the byte, so it may give way only
    // once the new file is complete.
    EXPECT_EQ(readBytes(logPath()), old);
    EXPECT_EQ(QDir(err.Folders().Log()).entryList(QDir::Files),
              QStringList{err.LogFile().FileName()}); // nothing left beside it
}

TEST_F(ErrorLogTest, OnlyNonZeroCodesAreLoggedAndEachTime)
{
    err.set_LastErrorCode(-23);
    err.set_LastErrorCode(-23); // the same code again is logged again
    err.set_Language(TErrorLanguages::Bulgarian); // a new language logs nothing
    err.set_LastErrorCode(0); // success never logs
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    // Section 1 onwards drops the first bracket, which may differ between two rows, and leaves the
    // code and text to compare.
    EXPECT_EQ(lines[0].section(QLatin1Char(']'), 1), lines[1].section(QLatin1Char(']'), 1));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("[ErrorCode:-23]: ")));
}

TEST_F(ErrorLogTest, LastErrorZeroWritesNothing)
{
    writeRows({QStringLiteral("kept")});
    // The last code is still 0 here; having nothing to log counts as success, hence true.
    EXPECT_TRUE(err.log_LastError());
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("kept")});
}

TEST_F(ErrorLogTest, MessageByCodeUsesTheLastText)
{
    // Off while -23 is set, so that it leaves no row of its own. log_MessageByCode writes even so:
    // the switch governs the setter, not this direct call.
    err.LogFile().set_LogErrors(false);
    err.set_LastErrorCode(-23);
    ASSERT_TRUE(err.log_MessageByCode(-5));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // The row joins the given code -5 to the text held for -23.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("[ErrorCode:-5]: ") + err.LastErrorMessage()));
}

TEST_F(ErrorLogTest, ExceptionLogGoesToTheGivenFolder)
{
    // Given without a closing slash and not created by the test; the call has to cope with both
    // and uses the log's usual file name.
    const QString folder = root.file(QStringLiteral("Logs"));
    ASSERT_TRUE(err.log_Exception_Ex(folder, QStringLiteral("disk full")));
    const QString text = QString::fromLatin1(readBytes(folder + QLatin1Char('/') + err.LogFile().FileName()));
    EXPECT_TRUE(text.endsWith(QStringLiteral("]: disk full\r\n")));
    EXPECT_FALSE(err.log_Exception_Ex(QString(), QStringLiteral("nowhere"))); // never the current folder
}

TEST_F(ErrorLogTest, MultiLineMessageCountsAsSeveralLines)
{
    // The limit counts lines, not messages. The first call leaves "first" and "second"; "third"
    // makes three, so "first" goes and "second" stays without the bracketed start of its row.
    err.LogFile().set_RowsCountLimitation(2);
    ASSERT_TRUE(err.log_Message(QStringLiteral("first\r\nsecond")));
    ASSERT_TRUE(err.log_Message(QStringLiteral("third")));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("second"));
}

TEST_F(ErrorLogTest, CreateLogFile)
{
    writeRows({QStringLiteral("kept")});
    // The argument decides about a log that already exists: false keeps its rows, true empties it.
    EXPECT_TRUE(err.create_LogFile(false));
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(err.create_LogFile(true));
    EXPECT_TRUE(readBytes(logPath()).isEmpty());
}

TEST_F(ErrorLogTest, CreateLogFileNeedsAccessToTheLogFolder)
{
    writeBytes(root.file(QStringLiteral("plain")), "x");
    err.Folders().set_Log(root.file(QStringLiteral("plain/sub")));
    // Brings the access flags in line with the folder just set. With LogFolder() false,
    // create_LogFile refuses whichever argument it gets.
    err.check_FoldersForAccess();
    ASSERT_FALSE(err.AccessTo().LogFolder());
    EXPECT_FALSE(err.create_LogFile(false));
    EXPECT_FALSE(err.create_LogFile(true));
}

TEST_F(ErrorLogTest, FolderThatCannotBeCreatedGivesFalse)
{
    writeBytes(root.file(QStringLiteral("plain")), "x");
    err.Folders().set_Log(root.file(QStringLiteral("plain/sub")));
    // A folder that cannot be made gives false, whereas a log that exists but cannot be read or
    // written throws, as the next two tests show.
    EXPECT_FALSE(err.log_Message(QStringLiteral("lost")));
    err.set_LastErrorCode(-23); // reports, does not throw
    EXPECT_EQ(err.LastErrorCode(), -23);
    EXPECT_FALSE(err.LastLogFailure().isEmpty());
}

// A folder in the log file's place can be neither read nor replaced.
TEST_F(ErrorLogTest, UnreadableLogRaisesAndTheSetterReports)
{
    QDir().mkpath(logPath());
    // Content keeps the folder from being removed as an empty one could be, and shows at the end
    // that nothing was touched.
    writeBytes(logPath() + QStringLiteral("/inside.txt"), "kept");
    try {
        err.log_Message(QStringLiteral("lost"));
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Exception in \"TErrContainer.log_Message\" metod: ")));
    }
    EXPECT_NO_THROW(err.set_LastErrorCode(-23));
    EXPECT_EQ(err.LastErrorCode(), -23);
    EXPECT_EQ(err.LastErrorMessage(), resolve_ErrorText(-23, TErrorLanguages::English));
    // The setter logs through log_LastError, hence the other method name in the prefix. The
    // exception ends as text here, and the code and its message are set all the same.
    EXPECT_TRUE(
        err.LastLogFailure().startsWith(QStringLiteral("Exception in \"TErrContainer.log_LastError\" metod: ")));
    EXPECT_EQ(readBytes(logPath() + QStringLiteral("/inside.txt")), QByteArray("kept"));
}

TEST_F(ErrorLogTest, ReadOnlyLogRaisesAndKeepsTheFile)
{
    if (!permissionsApply())
        GTEST_SKIP() << permissionSkip() << "permissions do not apply to the super-user";
    writeRows({QStringLiteral("kept")});
    // Seeded first, since writeRows could not write any more after this. Only the file is locked,
    // so it can still be read for the check below.
    ReadOnlyScope readOnly(logPath());
    EXPECT_THROW(err.log_Message(QStringLiteral("lost")), EInOutError);
    EXPECT_EQ(logLines(), QStringList{QStringLiteral("kept")});
}

namespace {

// The warnings Qt prints while one is alive.
class WarningCapture {
public:
    // Qt returns the handler it replaces, which is kept for the destructor. A message that comes
    // before current_ is set is dropped by the check in handler.
    WarningCapture() : previous_(qInstallMessageHandler(&WarningCapture::handler)) { current_ = this; }
    // Captures must not overlap: they share current_, so the end of one would stop the other from
    // collecting.
    ~WarningCapture()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList warnings;

private:
    // Qt takes a plain function pointer, so the object is reached through current_. Messages of
    // other types are swallowed, not passed to previous_.
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (current_ && type == QtWarningMsg)
            current_->warnings << text;
    }
    static inline WarningCapture* current_ = nullptr;
    QtMessageHandler previous_;
};

} // namespace

// A failure a routine carries on after is written down with its place: into the
// error log while it logs, as a warning otherwise or when the log cannot take it.
TEST_F(ErrorLogTest, FailuresCarriedOnAfterNameWhatAndWhere)
{
    {
        // With logging on, both failures go to the log and no warning appears. The block ends this
        // capture before the second one starts.
        WarningCapture capture;
        try {
            throw std::runtime_error("bad field");
        } catch (...) {
            // Gets no exception as an argument but reads the one being handled, so it has to be
            // called inside the catch block.
            log_CaughtException(QStringLiteral("TfmMainForm.settingsToVCL_Transport"), &err);
        }
        log_Failure(QStringLiteral("TRS232Connector.clearIOBuffers"), QStringLiteral("Input/output error"), &err);
        EXPECT_TRUE(capture.warnings.isEmpty());
    }
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("]: TfmMainForm.settingsToVCL_Transport: bad field"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("]: TRS232Connector.clearIOBuffers: Input/output error")));

    WarningCapture capture;
    err.LogFile().set_LogErrors(false);
    try {
        // An int carries no what(), which leaves "unknown exception" as the text.
        throw 42;
    } catch (...) {
        log_CaughtException(QStringLiteral("add_StdParam"), &err);
    }
    // Without a container there is no log to write to, so the warning is the only way out.
    log_Failure(QStringLiteral("Tdm.save_Settings"), QStringLiteral("no container"));
    EXPECT_EQ(capture.warnings,
              (QStringList{"add_StdParam: unknown exception", "Tdm.save_Settings: no container"}));
    EXPECT_EQ(logLines().size(), 2); // nothing more in the log while it is off
    EXPECT_EQ(currentExceptionText(), QString()); // outside a catch block
}
