// The logo loader: gray scale and error diffusion, the rows of command 115 against
// the simulator, picture files, and the file upload of the TAB-framed devices.
#include "loaders/TLoaderLogo.h"
#include "loaders/TLogoDots.h"
#include "tests/loaders/LoaderRig.h"

#include <QColor>
#include <QDir>
#include <QImage>

namespace {

// Takes a logo loader from picture file to device and checks both ends: the dots left in the image
// and the data the simulator received. load_FromFile runs the whole path, while image_LoadFromFile
// and image_Convert_2_GrayScale let a test stop before anything is sent. Rig and loader share one
// TLogoImage, so rowHex on the rig's image tells which rows the device should hold. The packet
// format given to start decides whether dot rows or the file itself go out.
struct LogoRig : LoaderRig {
    // Declared before the image and so destroyed after it: at the end of each test the loader
    // outlives the image it was given.
    TLoaderLogo loader;
    TLogoImage image;

    LogoRig()
    {
        wire(loader);
        loader.set_Image(&image);
        loader.Settings().Folder = root.path() + QStringLiteral("/Settings");
    }
    bool start(Link link, TPacketFormat format, TErrorStyle style, sim::SimLoaderSide::Settings s = {})
    {
        if (!LoaderRig::start(link, format, style, std::move(s)))
            return false;
        // Wired again once the base start has succeeded; the constructor's wiring serves the tests
        // that only load and convert and never open a link.
        wire(loader);
        return true;
    }
    QString picture(const QImage& picture, const char* name)
    {
        // The ending of the name picks the file format, because save is given none.
        const QString path = root.file(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    std::vector<QString> convertedRows(const QString& path)
    {
        // A successful load returns 4, whereas the conversion, which works in place on the same
        // image, returns 0.
        EXPECT_EQ(loader.image_LoadFromFile(path), 4);
        EXPECT_EQ(loader.image_Convert_2_GrayScale(), 0);
        std::vector<QString> rows;
        for (int y = 0; y < TLogoDots::kRows; ++y)
            rows.push_back(TLogoDots::rowHex(image, y));
        return rows;
    }
};

QImage filled(QColor color, int width = 576, int height = 96)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// A picture with shapes and shades, so that the dithering has work to do.
QImage pattern()
{
    // Computed from the coordinates alone, so two calls give identical pictures, which the PNG and
    // BMP comparison relies on.
    QImage picture(576, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 576; ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 3) % 256));
    return picture;
}

// Equal channels must come back unchanged, since the weights add up to one: 29 + 150 + 76 = 255
// for white, and 128 for 0x808080.
TEST(LogoGray, WeighsRedGreenAndBlueAsTheEye)
{
    struct Case {
        std::uint32_t color; // red in the lowest byte
        int gray;
    };
    // clang-format off
    const Case cases[] = {
        {0x0000FF, 29},  // pure red
        {0xFF0000, 76},  // pure blue
        {0x00FF00, 150}, // pure green
        {0xFFFFFF, 255},
        {0x000000, 0},
        {0x808080, 128},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(TLogoDots::gray(c.color), c.gray) << std::hex << c.color;
}

TEST(LogoDither, MidGrayGivesAPatternNotBlack)
{
    TLogoImage image;
    image.ensureSize(576, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 576; ++x)
            image.setPixel(x, y, 0x808080);
    // The gray values live in a grid apart from the image; diffuse changes the grid, and the dots
    // reach the image only with paint. 575 and 95 are the last column and row, not the size.
    std::vector<int> grid = TLogoDots::grayGrid(image);
    TLogoDots::diffuse(grid);
    TLogoDots::paint(grid, 575, 95, image);
    const std::uint32_t row0[] = {0, 0, 0xFFFFFF, 0, 0xFFFFFF};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(image.pixel(x, 0), row0[x]) << x;
    int white = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 576; ++x)
            white += image.pixel(x, y) == 0xFFFFFF;
    // Of the 55296 dots, 24884 to 30412 may be white.
    EXPECT_NEAR(double(white) / (576 * 96), 0.5, 0.05);
}

// Pixel (900, 150) lies inside the enlarged maxima but beyond the 576 by 96 dot grid, so it must
// keep the white of the clearing.
TEST(LogoDither, OutputStaysInsideTheGridWhenTheMaximaGrow)
{
    TLoaderLogo loader;
    TLogoImage image;
    loader.set_Image(&image);
    loader.set_width_Max(1000);
    loader.set_height_Max(200);
    EXPECT_EQ(loader.image_Clear_LOGO(), 0);
    EXPECT_EQ(loader.image_Convert_2_GrayScale(), 0);
    EXPECT_EQ(image.pixel(900, 150), 0xFFFFFFu);
}

// The limit holds in either order: a value set too high is cut at once, 900 to 575, and lowering a
// maximum pulls down a value already stored, 50 to 40.
TEST(LogoLimits, ImageValuesNeverExceedTheMaxima)
{
    TLoaderLogo loader;
    loader.set_width_Image(900);
    EXPECT_EQ(loader.width_Image(), 575);
    loader.set_height_Image(50);
    loader.set_height_Max(40);
    EXPECT_EQ(loader.height_Image(), 40);
}

struct RowsCase {
    const char* name;
    QColor color;
    // A set bit is a black dot, so four black dots make 'f' and four white ones '0'; 576 dots give
    // 144 such digits.
    char digit;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RowsCase;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogoRows : public ::testing::TestWithParam<RowsCase> { };

TEST_P(LogoRows, PlainPictureGives96RowsOfOneDigit)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle));
    int ended = 0;
    rig.loader.Events().ActivePorgress = true;
    rig.loader.OnEnd = [&ended](QObject*) { ++ended; };
    ASSERT_EQ(rig.loader.load_FromFile(rig.picture(filled(GetParam().color), "plain.png")), 0);
    const std::map<int, QByteArray> rows = rig.side->logoRows();
    ASSERT_EQ(rows.size(), 96u);
    for (const auto& [row, hex] : rows)
        EXPECT_EQ(hex, QByteArray(144, GetParam().digit)) << row;
    EXPECT_EQ(rows.begin()->first, 0);
    EXPECT_EQ(rig.loader.cmd_Upload(), 115);
    EXPECT_EQ(rig.code(), 0);
    // One end event for the whole upload, not one per row.
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Logo, LogoRows,
                         ::testing::Values(RowsCase{"White", Qt::white, '0'}, RowsCase{"Black", Qt::black, 'f'}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shades make the rows differ, so a swapped or shifted row shows up, which a plain picture would
// hide. load_FromFile leaves the converted dots in the rig's image, ready for the comparison.
TEST(LogoRowsOverPty, RowsArriveAsSent)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::pty, protocol_Type1, pfStyle));
    const QString path = rig.picture(pattern(), "pattern.png");
    ASSERT_EQ(rig.loader.load_FromFile(path), 0);
    const std::map<int, QByteArray> sent = rig.side->logoRows();
    ASSERT_EQ(sent.size(), 96u);
    for (int y = 0; y < 96; ++y)
        EXPECT_EQ(sent.at(y), TLogoDots::rowHex(rig.image, y).toLatin1()) << y;
}

TEST(LogoFiles, PngAndBmpOfOnePictureGiveTheSameRows)
{
    LogoRig rig;
    const std::vector<QString> png = rig.convertedRows(rig.picture(pattern(), "logo.png"));
    const std::vector<QString> bmp = rig.convertedRows(rig.picture(pattern(), "logo.bmp"));
    EXPECT_EQ(png, bmp);
    // Guards against two equally blank results, as 144 zeros are an all-white row.
    EXPECT_NE(png.front(), QString(144, '0'));
}

TEST(LogoFiles, JpegAndIcoAreRead)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle));
    EXPECT_EQ(rig.loader.image_LoadFromFile(rig.picture(filled(Qt::black, 64, 32), "logo.jpg")), 4);
    EXPECT_EQ(rig.code(), 4);
    EXPECT_EQ(rig.loader.image_LoadFromFile(rig.picture(filled(Qt::black, 32, 32), "logo.ico")), 4);
    EXPECT_EQ(rig.image.pixel(10, 10), 0u);
    EXPECT_EQ(rig.image.pixel(100, 10), 0xFFFFFFu); // outside the picture: the cleared logo area
}

TEST(LogoFiles, UnreadablePicturesFailWithAClearAlert)
{
    struct Case {
        const char* name;
        // Keeps its own length, so zero bytes survive; the WMF case passes 6 because a plain C
        // string would end after four.
        QByteArray bytes;
        const char* alertPart;
    };
    const Case cases[] = {
        {"logo.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0", 6), "WMF"},
        {"logo.emf", QByteArray(40, '\1'), "EMF"},
        {"logo.png", QByteArray("not a picture"), "logo.png"},
    };
    for (const Case& c : cases) {
        LogoRig rig;
        ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle));
        const QString path = rig.root.file(c.name);
        writeAll(path, c.bytes);
        EXPECT_EQ(rig.loader.load_FromFile(path), -1) << c.name;
        ASSERT_EQ(rig.alerts.size(), 1) << c.name;
        EXPECT_TRUE(rig.alerts[0].contains(c.alertPart)) << rig.alerts[0].toStdString();
        // In our words, with the file's name.
        EXPECT_TRUE(rig.alerts[0].startsWith(QStringLiteral("Картината не може да бъде прочетена: ") +
                                             QDir::toNativeSeparators(path)))
            << rig.alerts[0].toStdString();
        EXPECT_TRUE(rig.side->logoRows().empty());
    }
}

TEST(LogoRowsRefused, RowTenRefusedStopsThePath)
{
    LogoRig rig;
    sim::SimLoaderSide::Settings s;
    s.refuseLogoRow = 10;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle, s));
    EXPECT_EQ(rig.loader.load_FromFile(rig.picture(filled(Qt::white), "white.png")), -1);
    const std::map<int, QByteArray> rows = rig.side->logoRows();
    // The simulator records the refused row too, so row 10 is present; the missing row 11 shows
    // that the loader gave up there.
    EXPECT_EQ(rows.rbegin()->first, 10);
    EXPECT_EQ(rows.count(11), 0u);
    EXPECT_EQ(rig.code(), -1);
}

TEST(LogoPicturePath, NoImageGivesMinus1)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle));
    rig.loader.set_Image(nullptr);
    EXPECT_EQ(rig.loader.load_FromFile(rig.picture(filled(Qt::white), "white.png")), -1);
    EXPECT_EQ(rig.loader.image_Clear_LOGO(), -1);
    EXPECT_TRUE(rig.side->logoRows().empty());
}

TEST(LogoPicturePath, ImageDestroyedFirstIsForgotten)
{
    TLoaderLogo loader;
    {
        TLogoImage image;
        loader.set_Image(&image);
        EXPECT_EQ(loader.Image(), &image);
    }
    EXPECT_EQ(loader.Image(), nullptr);
}

// The same load_FromFile takes another route with this packet format: the BMP goes out byte for
// byte, neither dithered nor cut into rows.
TEST(LogoFileUpload, TabFramedDeviceGetsTheFileByTheChecksumUpload)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    const QString path = rig.picture(pattern(), "logo.bmp");
    ASSERT_EQ(rig.loader.load_FromFile(path), 0) << rig.alerts.join(" | ").toStdString();
    EXPECT_EQ(rig.side->committed(), readAll(path));
    EXPECT_EQ(rig.side->uploadRequests().front(), "START\t");
    EXPECT_EQ(rig.side->uploadRequests().back(), "UPDATE\t");
    EXPECT_TRUE(rig.side->logoRows().empty());
}

TEST(LogoReadBack, AlwaysAsksWithCommand121)
{
    LogoRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    // Moved away from 121 so that a read following this property would ask with 99.
    rig.loader.set_cmd_Download(99);
    rig.side->setMemory("logo memory");
    const QString target = rig.root.file("logo.bin");
    ASSERT_EQ(rig.loader.save_ToFile(target), 0);
    EXPECT_EQ(readAll(target), "logo memory");
}

} // namespace
