// The logo of table 70: the conversion of a picture into rows and the rows on the wire.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace ka21test;

namespace {

QImage picture(int width, int height, QRgb fill = qRgb(255, 255, 255))
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace

TEST(LogoRows, HeightIsClampedAndRowsAreMultiplesOfEight)
{
    struct Case {
        int height;
        int rows; // row lines prepared
        int sent; // rows sent
        const char* count;
    };
    const Case cases[] = {{80, 96, 96, "005F"}, {100, 100, 96, "005F"}, {500, 384, 384, "017F"}};
    for (const Case& c : cases) {
        bool dark = true;
        const QStringList rows = TKA21_Logo::prepare_LogoRows(picture(384, c.height), dark);
        EXPECT_FALSE(dark);
        ASSERT_EQ(rows.size(), c.rows);
        const QStringList lines = TKA21_Logo::logoLines(rows);
        ASSERT_EQ(lines.size(), c.sent + 1);
        EXPECT_EQ(lines[0], QStringLiteral("1;303030303030") + QLatin1String(c.count) + QString(80, u'F') + ";");
        EXPECT_EQ(lines[1], QStringLiteral("2;") + QString(96, u'0') + ";");
        EXPECT_EQ(lines.last().section(u';', 0, 0), QString::number(c.sent + 1));
    }
}

TEST(LogoRows, DotsAreBitsLeftmostFirstAndTheLastDotsOfANarrowRowAreDropped)
{
    QImage img = picture(10, 96);
    img.setPixel(0, 0, qRgb(0, 0, 0)); // 1000 -> "8"
    img.setPixel(7, 0, qRgb(0, 0, 0)); // 0001 -> "1"
    img.setPixel(9, 0, qRgb(0, 0, 0)); // beyond the last full group of four
    bool dark = false;
    const QStringList rows = TKA21_Logo::prepare_LogoRows(img, dark);
    EXPECT_EQ(rows[0], QStringLiteral("2;81;"));
    EXPECT_EQ(rows[1], QStringLiteral("3;00;"));
}

TEST(LogoRows, DarknessWarningFromSixtyThreeBlackDigits)
{
    for (int blackDigits : {62, 63}) {
        QImage img = picture(384, 96);
        for (int x = 0; x < 4 * blackDigits; ++x)
            img.setPixel(x, 10, qRgb(0, 0, 0));
        bool dark = false;
        TKA21_Logo::prepare_LogoRows(img, dark);
        EXPECT_EQ(dark, blackDigits == 63) << blackDigits;
    }
}

TEST(LogoRows, ColouredPicturesAreJudgedByBrightness)
{
    QImage img = picture(8, 96, qRgb(254, 254, 254)); // near white: an even red must not make it black
    img.setPixel(0, 0, qRgb(30, 40, 31));
    bool dark = false;
    EXPECT_EQ(TKA21_Logo::prepare_LogoRows(img, dark)[0], QStringLiteral("2;80;"));
}

namespace {

class LogoPage : public PagesTest {
protected:
    void SetUp() override { connectNew(); }
};

} // namespace

TEST_F(LogoPage, WritingSendsTheHeaderThenEveryRowAndReadsBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    QImage img = picture(384, 80);
    for (int x = 0; x < 8; ++x)
        img.setPixel(x, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(img.save(file));
    messages.answer = true;
    TKA21_Logo page(*x, work());
    ASSERT_TRUE(page.sendLogo(file));
    const QStringList sent = sentText(255);
    ASSERT_EQ(sent.size(), 97);
    EXPECT_EQ(sent[0], QStringLiteral("†70;1;303030303030005F") + QString(80, u'F') + ";");
    EXPECT_EQ(sent[1], QStringLiteral("†70;2;FF") + QString(94, u'0') + ";");
    EXPECT_EQ(sent[96], QStringLiteral("†70;97;") + QString(96, u'0') + ";");
    EXPECT_EQ(messages.said.last(), QStringLiteral("info: Новото лого е заредено. Рестартирайте устройството!"));
    EXPECT_EQ(rowText(70, 2), QStringLiteral("FF") + QString(94, u'0') + ";");

    simulator.clearRequests();
    QImage shown(384, 341, QImage::Format_RGB32);
    shown.fill(qRgb(10, 200, 10));
    ASSERT_TRUE(page.btnReadLogoClick(shown));
    EXPECT_EQ(sentText(255).size(), 339);
    EXPECT_EQ(sentText(255).first(), QStringLiteral("„70;2;"));
    EXPECT_EQ(shown.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(8, 2), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 200, 10)); // rows 0 and 1 are never painted
    EXPECT_EQ(shown.pixel(0, 200), qRgb(10, 200, 10)); // an all-white row keeps what it showed
}

TEST_F(LogoPage, NoToTheQuestionSendsNothingAndARefusedHeaderStopsTheWrite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture(384, 96).save(file));
    messages.answer = false;
    TKA21_Logo page(*x, work());
    EXPECT_FALSE(page.sendLogo(file));
    EXPECT_TRUE(simulator.requests().empty());

    // A header the device refuses: no picture row follows.
    data->refuseLogoRow(1);
    EXPECT_FALSE(page.writeLogo({QStringLiteral("1;") + QString(96, u'F') + ";", QStringLiteral("2;00;")}));
    EXPECT_EQ(sentText(255).size(), 1);
}

// A picture file that cannot be read: our text with the file's name, the reader's
// reason after it, under the tool's caption; nothing sent.
TEST_F(LogoPage, APictureThatCannotBeReadIsSaidSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.bmp"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
    out.close();
    EXPECT_FALSE(TKA21_Logo(*x, work()).sendLogo(file));
    ASSERT_EQ(messages.said.size(), 1);
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("alert: Файлът \"%1\" не може да бъде зареден като картина: ").arg(file)))
        << messages.said[0].toStdString();
    EXPECT_EQ(messages.captions.value(0), QStringLiteral("Tallion"));
    EXPECT_TRUE(simulator.requests().empty());
}
