#include "SimTestClient.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#ifdef TILSET_SIM_PROGRAM

namespace {

QByteArray readLine(QProcess& p)
{
    while (!p.canReadLine() && p.waitForReadyRead(5000)) { }
    return p.readLine().trimmed();
}

} // namespace

TEST(SimProgram, AnswersCommand74FromAnotherProcess)
{
    QProcess program;
    program.start(QStringLiteral(TILSET_SIM_PROGRAM),
                  {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--format"),
                   QStringLiteral("2"), QStringLiteral("--name"), QStringLiteral("KD-62X"), QStringLiteral("--baud"),
                   QStringLiteral("115200")});
    ASSERT_TRUE(program.waitForStarted(5000));
    const QByteArray banner = readLine(program);
    const auto match =
        QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$")).match(QString::fromLatin1(banner));
    ASSERT_TRUE(match.hasMatch()) << banner.toStdString();
    EXPECT_EQ(readLine(program), QByteArray("packet format 2; stop with Ctrl+C"));

    SimTestClient client;
    ASSERT_TRUE(client.connectTcp(std::uint16_t(match.captured(1).toUInt())));
    auto a = client.exchange(2, testRequest(2, 74, 0x20, ""));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumOk);
    EXPECT_EQ(a->data, QByteArray("0\t"));
    a = client.exchange(2, testRequest(2, 90, 0x21, "#\t"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->data.startsWith("0\t1\t26\tKD-62X\t"));
    EXPECT_EQ(readLine(program), QByteArray("<- cmd 74 seq 0x20 data \"\""));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(SimProgram, RefusesUnknownArguments)
{
    const QStringList cases[] = {
        {QStringLiteral("--tcp"), QStringLiteral("nowhere")},
        {QStringLiteral("--pty"), QStringLiteral("--baud"), QStringLiteral("0")},
        {QStringLiteral("--pty"), QStringLiteral("--baud"), QStringLiteral("fast")},
        {QStringLiteral("--pty"), QStringLiteral("--baud")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        QProcess program;
        program.start(QStringLiteral(TILSET_SIM_PROGRAM), args);
        ASSERT_TRUE(program.waitForFinished(5000));
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_TRUE(program.readAllStandardError().startsWith("usage: tilset-sim"));
    }
}

#endif
