// The logo upload (command 202, checksum upload, the 15-minute limit with an injected
// clock) and the logo centring of the X-series tool against the simulated device.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Logo.h"

#include <QTemporaryDir>

namespace kb32test {
namespace {

class LogoPage : public KB32PagesTest {
protected:
    void SetUp() override
    {
        open();
        page = std::make_unique<TKB32Logo>(*device, controls());
        page->tickCount = [this] { return now; };
        page->progressStep = [this](qint64 bytes) { progress += bytes; };
    }
    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("logo.bmp"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    // A bitmap file of `size` bytes (its headers first, `fill` after) of width x height dots.
    static QByteArray bmp(int size, char fill, int width = 576, int height = 96)
    {
        QByteArray b(size, fill);
        const auto put = [&b](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = char((value >> (8 * i)) & 0xFF);
        };
        b[0] = 'B';
        b[1] = 'M';
        put(2, quint32(size));
        put(18, quint32(width));
        put(22, quint32(height));
        return b;
    }
    QTemporaryDir dir;
    std::unique_ptr<TKB32Logo> page;
    quint64 now = 1000;
    qint64 progress = 0;
};

TEST_F(LogoPage, UploadsBlocksOf54BytesThenStopAndUpdate)
{
    QByteArray bytes = bmp(55, 0);
    for (int i = 26; i < 55; ++i)
        bytes[i] = char(i * 7);
    ASSERT_TRUE(page->bbtnLogoClick(file(bytes)));
    const QList<QByteArray> requests = sent(202);
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests.at(0), "START\t");
    EXPECT_EQ(requests.at(1), bytes.left(54).toBase64() + '\t');
    EXPECT_EQ(requests.at(1).size(), 73);
    EXPECT_EQ(requests.at(2), bytes.mid(54).toBase64() + '\t');
    EXPECT_TRUE(requests.at(2).endsWith("==\t"));
    EXPECT_EQ(requests.at(3), "STOPP\t");
    EXPECT_EQ(requests.at(4), "UPDATE\t");
    EXPECT_EQ(x->logo(), bytes);
    EXPECT_EQ(progress, 55);
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
    EXPECT_EQ(switched, (QList<bool>{false, true}));
}

TEST_F(LogoPage, AMultipleOf54EndsWithoutAnEmptyBlockAndAnEmptyFileSendsNoBlock)
{
    ASSERT_TRUE(page->bbtnLogoClick(file(bmp(108, 'a'))));
    EXPECT_EQ(sent(202).size(), 5);
    simulator.clearRequests();
    ASSERT_TRUE(page->uploadData(QByteArray()));
    EXPECT_EQ(sent(202), (QList<QByteArray>{"START\t", "STOPP\t", "UPDATE\t"}));
}

TEST_F(LogoPage, AWrongChecksumEndsWithoutUpdate)
{
    x->setLogoChecksumOffset(1, quint32(-1)); // 0xFF * 54 = 13770 reported as 13769
    EXPECT_FALSE(page->uploadData(QByteArray(54, char(0xFF))));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Невалидна чексума! Read check sum: 13769. Calc check sum: 13770")});
    EXPECT_EQ(sent(202).size(), 2);
    EXPECT_FALSE(x->logoCommitted());
}

TEST_F(LogoPage, TheTimeLimitEndsTheBlocksWithoutCommittingHalfALogo)
{
    // Each block costs five minutes: after the fourth the limit has passed.
    page->pump = [this] {
        now += 5 * 60 * 1000;
        return false;
    };
    EXPECT_FALSE(page->bbtnLogoClick(file(bmp(54 * 10, 'z'))));
    const QList<QByteArray> requests = sent(202);
    ASSERT_EQ(requests.size(), 1 + 4 + 1);
    EXPECT_EQ(requests.last(), "STOPP\t");
    EXPECT_FALSE(x->logoCommitted());
    EXPECT_TRUE(messages.infos.isEmpty());
    EXPECT_EQ(messages.alerts, QStringList{TKB32Logo::timeLimitText()});
    // A file sent whole in time is committed even when the clock passes the limit at its last block.
    simulator.clearRequests();
    messages.clear();
    now = 0;
    page->pump = [this] {
        now += 8 * 60 * 1000;
        return false;
    };
    ASSERT_TRUE(page->bbtnLogoClick(file(bmp(54 * 2, 'z'))));
    EXPECT_EQ(sent(202).last(), "UPDATE\t");
}

// The tool closes with the program at a block's turn: nothing more goes out, not even STOPP,
// so the device keeps its old logo, and the upload says nothing of it.
TEST_F(LogoPage, TheToolsCloseEndsTheUploadAtOnceAndTheDeviceKeepsItsLogo)
{
    struct Case {
        const char* what;
        int blocks;
        int closedAfter;
    };
    const QByteArray old = bmp(100, 'o');
    ASSERT_TRUE(page->bbtnLogoClick(file(old)));
    for (const Case c : {Case{"between two blocks", 10, 2}, Case{"after the last block", 2, 2}}) {
        SCOPED_TRACE(c.what);
        simulator.clearRequests();
        messages.clear();
        int pumps = 0;
        page->pump = [&pumps, c] { return ++pumps >= c.closedAfter; };
        EXPECT_FALSE(page->bbtnLogoClick(file(bmp(54 * c.blocks, 'z'))));
        EXPECT_EQ(sent(202).size(), 1 + c.closedAfter);
        EXPECT_EQ(sent(202).first(), "START\t");
        EXPECT_EQ(x->logo(), old);
        EXPECT_TRUE(messages.alerts.isEmpty());
        EXPECT_TRUE(messages.infos.isEmpty());
    }
}

// Only a bitmap file of the device's logo size goes out: any other file sends nothing.
TEST_F(LogoPage, AFileThatIsNoLogoOfTheDevicesSizeIsRefusedUnsent)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "не е изображение BMP"},
        {"text", QByteArray("Лого на фирмата\r\n"), "не е изображение BMP"},
        {"cut short", bmp(200, 0).left(150), "не е изображение BMP"},
        {"too wide", bmp(200, 0, 577, 96), "577 x 96"},
        {"too tall", bmp(200, 0, 576, 97), "576 x 97"},
        {"no dots", bmp(200, 0, 0, 96), "0 x 96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_FALSE(page->bbtnLogoClick(file(c.bytes)));
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.first().contains(QString::fromUtf8(c.says))) << messages.alerts.first().toStdString();
        EXPECT_TRUE(messages.infos.isEmpty());
    }
    EXPECT_TRUE(sent().isEmpty());
    // A picture stored top row first (negative height) of the device's size goes.
    EXPECT_TRUE(page->bbtnLogoClick(file(bmp(200, 0, 576, -96))));
}

TEST_F(LogoPage, AFileThatCannotBeReadIsReported)
{
    EXPECT_FALSE(page->bbtnLogoClick(dir.filePath(QStringLiteral("missing.bmp"))));
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_TRUE(messages.plain.at(0).startsWith(QStringLiteral("Exception in method \"bbtnLogoClick\":")));
}

TEST_F(LogoPage, CentringWritesHeaderAndFooterLines)
{
    ASSERT_TRUE(page->btn_CenterLogoClick());
    EXPECT_EQ(sent(255), (QList<QByteArray>{"HeaderMinLines\t\t0\t", "FooterEmptyLines\t\t8\t"}));
    EXPECT_EQ(value("FooterEmptyLines"), "8");
    side->removeVariable("FooterEmptyLines");
    EXPECT_FALSE(page->btn_CenterLogoClick());
    EXPECT_TRUE(switched.isEmpty());
}

} // namespace
} // namespace kb32test
