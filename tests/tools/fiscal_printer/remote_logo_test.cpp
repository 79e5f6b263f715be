// The remote-service session on hand-driven timers (polls, countdown, end, a dead
// link), and the logo: rows read and written for each row width, the conversion.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "loaders/TLogoDots.h"
#include "tools/fiscal_printer/TQuillonLogo.h"
#include "tools/fiscal_printer/TQuillonRemote.h"

#include <QImage>

using namespace fptest;

namespace {

// A timer that moves only when a test calls fire(), so sessions of many seconds run at once and in
// a fixed order.
struct ManualTimer : TQuillonTimer {
    int ms = 0;
    bool on = false;
    void setInterval(int value) override { ms = value; }
    int interval() const override { return ms; }
    void setEnabled(bool value) override { on = value; }
    bool enabled() const override { return on; }
    void fire()
    {
        // A stopped timer ignores fire(), as a real one would not tick. Tests can therefore fire
        // blindly, and a timer that was not restarted shows up as a missing change.
        if (on && onTimeout)
            onTimeout();
    }
};

// Fixture for the remote session. The two flags start at the opposite of what a running session
// sets, so a callback that is never called makes the test fail.
class RemoteTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        // The factory has to be in place before a session makes use of its timers. The page owns
        // them through the returned pointer; the raw pointers in the list are only borrowed and
        // must not outlive the page.
        remote().set_TimerFactory([this] {
            auto t = std::make_unique<ManualTimer>();
            timers.push_back(t.get());
            return t;
        });
        context->host.setRemoteServiceTimer = [this](bool on) { windowFlag = on; };
        remote().enable_PageTree = [this](bool on) { treeEnabled = on; };
    }
    TQuillonRemote& remote() { return logic<TQuillonRemote>(); }
    // The cast holds only because the factory above makes every timer a ManualTimer.
    ManualTimer& poll() { return static_cast<ManualTimer&>(remote().pollTimer()); }
    ManualTimer& countdown() { return static_cast<ManualTimer&>(remote().countdownTimer()); }
    int counter() { return context->state.fRemoteCounter; }
    std::vector<ManualTimer*> timers;
    bool windowFlag = false;
    bool treeEnabled = true;
};

} // namespace

// Follows one session from start to stop. The button polls at once and starts both timers; the
// countdown shows the seconds left to the next poll and has to be started again by each poll.
TEST_F(RemoteTest, ASessionPollsCountsDownAndStops)
{
    remote().btn_RemooteServiceOnClick();
    EXPECT_EQ(poll().interval(), 15000);
    EXPECT_EQ(countdown().interval(), 1000);
    EXPECT_TRUE(windowFlag);
    EXPECT_FALSE(treeEnabled);
    EXPECT_EQ(sent(), QStringList{"144:1,43,C"}); // one poll at once
    EXPECT_EQ(counter(), 42); // "P" keeps the session
    EXPECT_EQ(context->remote.labels[TQuillonRemoteData::Counter].text, "00000042");
    EXPECT_EQ(context->remote.button, "Отдалечен сервиз - стоп!");
    EXPECT_TRUE(poll().enabled() && countdown().enabled());

    // The poll interval of 15000 ms holds 15 ticks of 1000 ms, so the display runs from 14 down to
    // 0. At 0 the countdown stops itself and its label is emptied, while the poll timer goes on.
    for (int s = 14; s >= 0; --s) {
        countdown().fire();
        EXPECT_EQ(context->state.fRemote_NextSessionSec, s);
    }
    EXPECT_FALSE(countdown().enabled());
    EXPECT_EQ(context->remote.labels[TQuillonRemoteData::Seconds].text, "");

    // "F" is a refusal and takes one from the counter: 42 becomes 41.
    side.queueRemoteAnswers({"F"});
    poll().fire();
    EXPECT_EQ(counter(), 41);
    EXPECT_EQ(remote().colour(TQuillonRemoteData::Counter), TQuillonRemote::TColour::green);
    // This tick works only if the poll turned the countdown on again; otherwise fire() would do
    // nothing and the label would stay empty.
    countdown().fire();
    EXPECT_EQ(context->remote.labels[TQuillonRemoteData::Seconds].text, "00000014");
    EXPECT_EQ(remote().colour(TQuillonRemoteData::Seconds), TQuillonRemote::TColour::green);

    remote().btn_RemooteServiceOnClick(); // off during the countdown
    EXPECT_FALSE(poll().enabled() || countdown().enabled());
    // Stopping puts the counter back from 41 to 42, so the next session starts with the full
    // number.
    EXPECT_EQ(counter(), 42);
    EXPECT_FALSE(windowFlag);
    EXPECT_TRUE(treeEnabled);
    EXPECT_EQ(context->remote.button, "Отдалечен сервиз - старт!");
}

// The button's own poll uses up the first refusal (42 to 41), and the loop fires the other 41,
// which makes 42 requests. At 0 the session ends by itself, as a normal end without an alert.
TEST_F(RemoteTest, TheCounterColoursAndTheEndAfterFortyTwoRefusals)
{
    side.queueRemoteAnswers(std::vector<QByteArray>(42, "F"));
    remote().btn_RemooteServiceOnClick();
    std::map<int, TQuillonRemote::TColour> seen;
    while (remote().serviceOn()) {
        // The colour is stored before the next poll, under the counter it belongs to. The values
        // 36 and 35 lie on either side of the change from green to blue.
        seen[counter()] = remote().colour(TQuillonRemoteData::Counter);
        poll().fire();
    }
    EXPECT_EQ(simulator.requestCount(), 42u);
    EXPECT_EQ(seen[36], TQuillonRemote::TColour::green);
    EXPECT_EQ(seen[35], TQuillonRemote::TColour::blue);
    EXPECT_EQ(seen[25], TQuillonRemote::TColour::maroon);
    EXPECT_EQ(seen[15], TQuillonRemote::TColour::red);
    EXPECT_FALSE(poll().enabled());
    EXPECT_FALSE(context->remote.labels[TQuillonRemoteData::Counter].visible);
    EXPECT_EQ(context->remote.button, "Отдалечен сервиз - старт!");
    EXPECT_TRUE(alerts().isEmpty());
}

// The counter runs 41, 40 on the two refusals, then 41, 42, 43 on the three empty answers, so it
// may pass its starting value. "OK" is neither, and sets it back to 42.
TEST_F(RemoteTest, EmptyAnswersRaiseTheCounterAndAnyOtherResetsIt)
{
    side.queueRemoteAnswers({"F", "F", "", "", "", "OK"});
    remote().btn_RemooteServiceOnClick();
    poll().fire();
    EXPECT_EQ(counter(), 40);
    for (int i = 0; i < 3; ++i)
        poll().fire();
    EXPECT_EQ(counter(), 43);
    EXPECT_EQ(remote().colour(TQuillonRemoteData::Counter), TQuillonRemote::TColour::green);
    poll().fire();
    EXPECT_EQ(counter(), 42);
    EXPECT_TRUE(remote().serviceOn());
}

// A dead link leaves an empty answer, which alone would raise the counter for ever.
TEST_F(RemoteTest, ADeadLinkEndsTheSessionWithAMessage)
{
    remote().btn_RemooteServiceOnClick();
    simulator.stop();
    // The loop allows exactly the permitted number of failed polls, so a session that needs one
    // more to give up fails the next check.
    for (int i = 0; i < TQuillonRemote::kMaxFailedPolls && remote().serviceOn(); ++i)
        poll().fire();
    EXPECT_FALSE(remote().serviceOn());
    EXPECT_EQ(remote().failedPolls(), 0); // counted from the next session on
    EXPECT_FALSE(poll().enabled() || countdown().enabled());
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].contains("3 поредни запитвания"));
    EXPECT_TRUE(treeEnabled);
}

// ---- Logo --------------------------------------------------------------------------------

namespace {

// Fixture for the logo. The default picture of 576 x 96 dots fills the widest row, 72 bytes of 8
// dots, and all 96 rows.
class LogoTest : public QuillonTest {
protected:
    TQuillonLogo& logo() { return logic<TQuillonLogo>(); }
    // A picture file of one colour.
    QString picture(QRgb colour, const char* name, int width = 576, int height = 96)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = folders.file(QLatin1String(name));
        EXPECT_TRUE(image.save(file));
        return file;
    }
    QStringList writes()
    {
        QStringList out;
        // Drops the three digits and the colon of the logo command: "115:0,ff" becomes "0,ff". The
        // log must hold nothing but such requests when this is called.
        for (const QString& s : sent())
            out << s.mid(4);
        return out;
    }
};

} // namespace

// The same picture goes to printers with rows of 72, 50 and 48 bytes, that is 576, 400 and 384
// dots. Each must get rows of its own length.
TEST_F(LogoTest, RowsOfEachWidthAreWrittenAndReadBack)
{
    struct Case {
        TDEVICE_MODEL model;
        const char* name;
        int bytes;
    };
    const Case cases[] = {{dm_KC49, "KC-49", 72}, {dm_KC44, "KC-44", 50}, {dm_KD61, "KD-61", 48}};
    for (const Case& c : cases) {
        reconnect(c.model, c.name);
        side.setLogoRowBytes(c.bytes);
        ASSERT_EQ(logo().rowBytes(), c.bytes) << c.name;
        ASSERT_TRUE(logo().load_LogoFromFile(picture(qRgb(0, 0, 0), "black.png")));
        logo().btn_SAVE_CURRENT_LOGOClick();
        const QStringList w = writes();
        ASSERT_EQ(w.size(), 96) << c.name;
        // A black dot is a set bit, so a black byte is "ff" and a row has two characters per byte:
        // 144, 100 or 96.
        EXPECT_EQ(w.first(), "0," + QString(c.bytes * 2, u'f')) << c.name;
        EXPECT_EQ(w.last(), "95," + QString(c.bytes * 2, u'f')) << c.name;
        EXPECT_FALSE(work.running()); // the tool's gauge, following the long work, is back at 0
        EXPECT_TRUE(alerts().isEmpty()) << messages.shown.join('\n').toStdString();

        simulator.clearRequests();
        // One row on the printer is changed so that the reading can be told from the picture still
        // in memory. Its first byte is 80, the rest zero, at the full row length.
        side.setLogoRow(3, QByteArray("80") + QByteArray(c.bytes * 2 - 2, '0'));
        logo().bbtn_BUL_73HClick();
        ASSERT_EQ(sent().size(), 96);
        EXPECT_EQ(sent()[5], "115:R5");
        const TLogoImage& img = logo().img_BUL_LOGO;
        EXPECT_EQ(img.pixel(0, 3), 0u); // bit 7: the leftmost dot
        EXPECT_EQ(img.pixel(1, 3), 0xFFFFFFu);
        // Row 4 was not changed, so it comes back black as written, up to the last dot of this
        // width: column 399 for 50 bytes.
        EXPECT_EQ(img.pixel(c.bytes * 8 - 1, 4), 0u);
        // Without this the 96 read requests would be counted among the next model's writes.
        simulator.clearRequests();
        messages.shown.clear();
    }
}

TEST_F(LogoTest, ARefusedRowStopsTheWriting)
{
    side.setRefuseLogoRow(10);
    ASSERT_TRUE(logo().load_LogoFromFile(picture(qRgb(255, 255, 255), "white.bmp")));
    logo().btn_SAVE_CURRENT_LOGOClick();
    // Rows 0 to 10 make 11 requests: the refused row is sent, and nothing after it.
    EXPECT_EQ(writes().size(), 11);
    EXPECT_EQ(writes().first(), "0," + QString(144, u'0'));
    // The exchange went through: the alert names the refused row, not an empty error.
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("Принтерът не прие ред 10 на логото (отговор: \"F\").")});
    // The controls must come back on after a stopped writing too, or the page would stay locked.
    EXPECT_TRUE(context->logo.controlsOn);
}

// Grey 128 has to turn into a mix of black and white dots, here between 100 and 476 of the 576 in
// row 40. Pure black and white must pass unchanged, with no stray dots: 576 / 4 = 144 equal hex
// digits.
TEST_F(LogoTest, UniformGreyBecomesAPatternAndBlackAndWhiteStayUniform)
{
    logo().load_LogoFromFile(picture(qRgb(128, 128, 128), "grey.png"));
    ASSERT_TRUE(logo().convert_LogoToGrayScale());
    int black = 0;
    for (int x = 0; x < 576; ++x)
        black += logo().img_BUL_LOGO.pixel(x, 40) == 0 ? 1 : 0;
    EXPECT_GT(black, 100);
    EXPECT_LT(black, 476);
    for (QRgb colour : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        logo().load_LogoFromFile(picture(colour, "flat.png"));
        logo().convert_LogoToGrayScale();
        const QString row = logo().rowHex(50);
        EXPECT_EQ(row, QString(144, colour == qRgb(0, 0, 0) ? u'f' : u'0'));
    }
}

// Columns 432 to 575 are converted as the rest of the row is, with the device's grey
// weights and the same dithering: a threshold on the packed colour value would make
// pure red all black and pure blue all white there.
TEST_F(LogoTest, TheWholeRowIsConvertedWithTheDevicesGreyWeights)
{
    // Pure red: grey 0.114 * 255 = 29; pure blue: 0.299 * 255 = 76. Both are dithered
    // alike everywhere, so the right part is neither all black nor all white.
    EXPECT_EQ(TLogoDots::gray(0x0000FF), 29);
    EXPECT_EQ(TLogoDots::gray(0xFF0000), 76);
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        logo().load_LogoFromFile(picture(colour, "colour.png"));
        ASSERT_TRUE(logo().convert_LogoToGrayScale());
        // Share of black dots in columns from (included) to to (excluded), over rows 0 to 94. The
        // divisor must use the same 95 rows.
        const auto blackShare = [this](int from, int to) {
            int black = 0;
            for (int y = 0; y < 95; ++y)
                for (int x = from; x < to; ++x)
                    black += logo().img_BUL_LOGO.pixel(x, y) == 0 ? 1 : 0;
            return double(black) / double(95 * (to - from));
        };
        const double left = blackShare(1, 431), right = blackShare(432, 575);
        // Dithering that keeps the average tone gives about 1 - 29/255 = 0.89 black for grey 29
        // and 1 - 76/255 = 0.70 for grey 76. Both fit between the limits, while a plain threshold
        // would give 0 or 1.
        EXPECT_GT(right, 0.5) << qRed(colour);
        EXPECT_LT(right, 0.97) << qRed(colour);
        EXPECT_NEAR(right, left, 0.05) << qRed(colour);
    }
}

TEST_F(LogoTest, PicturesAndFiles)
{
    const QString wmf = folders.file(QStringLiteral("logo.wmf"));
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // file exists when the loading is tried.
    QFile(wmf).open(QIODevice::WriteOnly);
    EXPECT_FALSE(logo().load_LogoFromFile(wmf));
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].contains("WMF"));
    // A refused file must not be remembered as the last logo.
    EXPECT_TRUE(context->state.fLast_LogoFile.isEmpty());

    const QString png = picture(qRgb(0, 0, 0), "small.png", 100, 20);
    ASSERT_TRUE(logo().load_LogoFromFile(png));
    EXPECT_EQ(context->state.fLast_LogoFile, png);
    // The black picture is not stretched to the logo's size; if it were, this dot would be black.
    EXPECT_EQ(logo().img_BUL_LOGO.pixel(200, 50), 0xFFFFFFu); // outside the picture: white

    const QString base = folders.file(QStringLiteral("saved"));
    EXPECT_EQ(logo().save_LogoToFile(base), base + ".jpg");
    EXPECT_EQ(logo().save_LogoToFile(base + ".bmp"), base + ".bmp");
    // The ending is compared by case: ".bmp" is kept, but ".BMP" is not recognised and gets ".jpg"
    // added, like a name with no ending.
    EXPECT_EQ(logo().save_LogoToFile(base + ".BMP"), base + ".BMP.jpg");
    EXPECT_EQ(QImage(base + ".bmp").format() != QImage::Format_Invalid, true);
    EXPECT_FALSE(QImage(base + ".BMP.jpg").isNull());
}
