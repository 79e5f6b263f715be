// The firmware loader against the simulator: both upload protocols, the running
// checksum, stopping, and the read-back of device memory.
#include "loaders/TLoaderFirmware.h"
#include "tests/loaders/LoaderRig.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

QByteArray b64(const QByteArray& bytes)
{
    return bytes.toBase64();
}

struct FirmwareRig : LoaderRig {
    TLoaderFirmware loader;
    std::vector<qint64> progress;
    qint64 started = -1;
    int ended = 0;

    bool start(Link link, TPacketFormat format, TErrorStyle style, sim::SimLoaderSide::Settings s = {})
    {
        if (!LoaderRig::start(link, format, style, std::move(s)))
            return false;
        wire(loader);
        loader.Events().ActivePorgress = true;
        loader.Events().PorgressStep = 1;
        loader.Settings().Folder = root.path() + QStringLiteral("/Settings");
        loader.OnStart = [this](QObject*, qint64 max) { started = max; };
        loader.OnProgress = [this](QObject*, qint64 value) { progress.push_back(value); };
        loader.OnEnd = [this](QObject*) { ++ended; };
        return true;
    }
    QString file(const QByteArray& bytes)
    {
        const QString path = root.file(QStringLiteral("image.bin"));
        writeAll(path, bytes);
        return path;
    }
};

// A table case's name and the link it runs over.
template <class Case>
std::string nameAndLink(const ::testing::TestParamInfo<std::tuple<Case, Link>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + linkName(std::get<1>(info.param));
}

struct UploadCase {
    const char* name;
    TFDFirmwareManufacturer maker;
    TPacketFormat format;
    TErrorStyle style;
    QByteArray bytes;
    std::vector<QByteArray> requests; // what the device receives on the upload command
    int result;
};

void PrintTo(const UploadCase& c, std::ostream* os)
{
    *os << c.name;
}

class UploadEdges : public ::testing::TestWithParam<std::tuple<UploadCase, Link>> { };

const QByteArray k162(162, 'a');
const QByteArray k163(163, 'b');
const QByteArray kFF54(54, char(0xFF));
const QByteArray k100 = QByteArray(100, 'x');

// clang-format off
const UploadCase kUploads[] = {
    {"BlockEmptySendsOnlyEnd",    fdfm_Kalvo,   protocol_Type1, pfStyle,   {},    {"E,"}, 0},
    {"Block162IsOneBlock",        fdfm_Kalvo,   protocol_Type1, pfStyle,   k162,  {"S," + b64(k162), "E,"}, 0},
    {"Block163AddsOneByteBlock",  fdfm_Kalvo,   protocol_Type1, pfStyle,   k163,  {"S," + b64(k163.left(162)), "N," + b64("b"), "E,"}, 0},
    {"ChecksumEmpty",             fdfm_Pelkar,  protocol_Type2, errorCode, {},    {"START\t", "STOPP\t", "UPDATE\t"}, 0},
    {"ChecksumFF54",              fdfm_Pelkar,  protocol_Type2, errorCode, kFF54, {"START\t", b64(kFF54) + "\t", "STOPP\t", "UPDATE\t"}, 0},
    {"ChecksumPfStyleNoTabs",     fdfm_Pelkar,  protocol_Type1, pfStyle,   k100,  {"START", b64(k100.left(54)), b64(k100.mid(54)), "STOPP", "UPDATE"}, 0},
    {"UnknownMakerSendsNothing",  fdfm_Unknown, protocol_Type2, errorCode, k100,  {}, -1},
};
// clang-format on

TEST_P(UploadEdges, SendsTheProtocolsRequests)
{
    const auto& [c, link] = GetParam();
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(link, c.format, c.style));
    rig.loader.set_FirmwareManufacturer(c.maker);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file(c.bytes)), c.result) << rig.alerts.join(" | ").toStdString();
    EXPECT_EQ(rig.side->uploadRequests(), c.requests);
    if (c.result == 0) {
        EXPECT_EQ(rig.side->committed(), c.bytes);
        EXPECT_EQ(rig.started, c.bytes.size());
        EXPECT_EQ(rig.ended, 1);
        EXPECT_TRUE(rig.alerts.isEmpty());
    }
    EXPECT_FALSE(rig.loader.Started());
}

INSTANTIATE_TEST_SUITE_P(Firmware, UploadEdges,
                         ::testing::Combine(::testing::ValuesIn(kUploads), ::testing::Values(Link::tcp, Link::pty)),
                         nameAndLink<UploadCase>);

TEST(FirmwareChecksum, DeviceSumOneOffEndsWithTheMessage)
{
    FirmwareRig rig;
    sim::SimLoaderSide::Settings s;
    s.wrongSumAt = 1; // the answer to the first block
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode, s));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file(kFF54)), -1);
    EXPECT_EQ(rig.alerts, QStringList{"Incorrect check sum! Readed check sum: 13769. Calc check sum: 13770"});
    EXPECT_EQ(rig.side->uploadRequests().size(), 2u); // START and the block: no STOPP
    EXPECT_EQ(rig.side->commits(), 0);
}

TEST(FirmwareChecksum, SumFieldThatIsNotHexPassesOnlyWhileTheSumIsZero)
{
    FirmwareRig rig;
    sim::SimLoaderSide::Settings s;
    s.sumText = "zz";
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode, s));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file({})), 0);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file("\x02")), -1);
    EXPECT_EQ(rig.alerts, QStringList{"Incorrect check sum! Readed check sum: 0. Calc check sum: 2"});
}

TEST(FirmwareChecksum, DeviceSumIsReadAsThirtyTwoBitHex)
{
    struct Case {
        const char* field;
        quint32 sum;
    };
    // clang-format off
    const Case cases[] = {
        {"FFFFFFFF", 0xFFFFFFFFu}, // all 32 bits set
        {"ffffffff", 0xFFFFFFFFu},
        {"35CA",     13770},
        {"",         0},
        {"12G4",     0}, // not hexadecimal
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(TLoaderComponent::deviceChecksum(c.field), c.sum) << c.field;
}

TEST(FirmwareChecksum, DeviceResultCodeFailsWithBothAlerts)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.device.setHandler([](std::uint16_t, const QByteArray&) { return std::optional<QByteArray>("-100001\t"); });
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file(k100)), -1);
    ASSERT_EQ(rig.alerts.size(), 2);
    EXPECT_TRUE(rig.alerts[0].startsWith("Error message from the errors engine: "));
    EXPECT_EQ(rig.alerts[1], "Error code from data: -100001");
}

TEST(FirmwareChecksum, PfStyleRefusalShowsTheDevicesValue)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type1, pfStyle));
    rig.device.setHandler([](std::uint16_t, const QByteArray&) { return std::optional<QByteArray>("F,17,"); });
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    EXPECT_EQ(rig.loader.load_FromFile(rig.file(k100)), -1);
    EXPECT_EQ(rig.alerts, QStringList{"Value from data: 17"});
}

TEST(FirmwareStop, StopInAProgressHandlerEndsBothProtocolsEarly)
{
    struct Case {
        TFDFirmwareManufacturer maker;
        TPacketFormat format;
        TErrorStyle style;
        std::vector<QByteArray> requests;
    };
    const QByteArray bytes(400, 'z');
    const Case cases[] = {
        {fdfm_Kalvo, protocol_Type1, pfStyle, {"S," + b64(bytes.left(162))}},
        {fdfm_Pelkar, protocol_Type2, errorCode, {"START\t", b64(bytes.left(54)) + "\t", "STOPP\t"}},
    };
    for (const Case& c : cases) {
        FirmwareRig rig;
        ASSERT_TRUE(rig.start(Link::tcp, c.format, c.style));
        rig.loader.set_FirmwareManufacturer(c.maker);
        rig.loader.OnProgress = [&rig](QObject*, qint64) { rig.loader.StopThis = true; };
        EXPECT_EQ(rig.loader.load_FromFile(rig.file(bytes)), -1);
        EXPECT_EQ(rig.side->uploadRequests(), c.requests);
        EXPECT_EQ(rig.side->commits(), 0);
        EXPECT_FALSE(rig.loader.StopThis); // cleared at the end of the transfer
    }
}

// Progress handlers pump the message queue; a transfer started from there is refused
// instead of freeing the running one's stream.
TEST(FirmwareUpload, SecondTransferWhileOneRunsIsRefused)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    const QString path = rig.file(k100);
    int nested = 1;
    rig.loader.OnProgress = [&](QObject*, qint64) {
        if (nested == 1)
            nested = rig.loader.save_ToFile(rig.root.file("nested.bin"));
    };
    EXPECT_EQ(rig.loader.load_FromFile(path), 0);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(rig.side->committed(), k100);
}

TEST(FirmwareUpload, MissingFileGivesMinus16)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    EXPECT_EQ(rig.loader.load_FromFile(rig.root.file("none.bin")), -16);
    EXPECT_TRUE(rig.side->uploadRequests().empty());
}

TEST(FirmwareUpload, RelativeNameIsTakenFromTheLoadFolder)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    rig.loader.Folders().LoadFrom = "NewFirmware";
    const QString folder = TLoaderComponent::dataFolder() + "/NewFirmware";
    ASSERT_TRUE(QDir().mkpath(folder));
    writeAll(folder + "/fw.bin", k100);
    EXPECT_EQ(rig.loader.load_FromFile("fw.bin"), 0);
    EXPECT_EQ(rig.side->committed(), k100);
    EXPECT_EQ(rig.loader.load_FromFile("../NewFirmware/../../fw.bin"), -16); // never outside the folder
}

// ---- Read-back ---------------------------------------------------------------------

struct ReadCase {
    const char* name;
    TPacketFormat format;
    TErrorStyle style;
    QByteArray memory;
    int endCode;
    int result;
    int alerts;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadBackEdges : public ::testing::TestWithParam<std::tuple<ReadCase, Link>> { };

// clang-format off
const ReadCase kReads[] = {
    {"NoDataAtOnceSavesAnEmptyFile", protocol_Type2, errorCode, {},                 -112202, 0, 0},
    {"PartialLastBlockByBytes",      protocol_Type2, errorCode, QByteArray(100, 'm'), -112202, 0, 0},
    {"EndOfDataCodeEndsWell",        protocol_Type2, errorCode, QByteArray(130, 'e'), -101004, 0, 0},
    {"PfStyle",                      protocol_Type1, pfStyle,   QByteArray(70, 'p'),  -112202, 0, 0},
    {"OtherCodeSavesNothing",        protocol_Type2, errorCode, QByteArray(10, 'o'),  -100001, -1, 2},
};
// clang-format on

TEST_P(ReadBackEdges, SavesExactlyTheMemory)
{
    const auto& [c, link] = GetParam();
    FirmwareRig rig;
    sim::SimLoaderSide::Settings s;
    s.endCode = c.endCode;
    ASSERT_TRUE(rig.start(link, c.format, c.style, s));
    rig.side->setMemory(c.memory);
    const QString target = rig.root.file("memory.bin");
    EXPECT_EQ(rig.loader.save_ToFile(target), c.result);
    EXPECT_EQ(rig.alerts.size(), c.alerts) << rig.alerts.join(" | ").toStdString();
    EXPECT_EQ(QFile::exists(target), c.result == 0);
    if (c.result == 0) {
        EXPECT_EQ(readAll(target), c.memory);
        EXPECT_EQ(rig.started, c.memory.size());
        EXPECT_EQ(rig.progress.empty() ? 0 : rig.progress.back(), c.memory.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Firmware, ReadBackEdges,
                         ::testing::Combine(::testing::ValuesIn(kReads), ::testing::Values(Link::tcp, Link::pty)),
                         nameAndLink<ReadCase>);

TEST(FirmwareReadBack, FailedExchangeAfterGoodBlocksSavesNothing)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.side->setMemory(QByteArray(1000, 'q'));
    rig.loader.OnProgress = [&rig](QObject*, qint64 value) {
        if (value == 128)
            rig.device.setFaults(
                [] {
                    sim::SimFaults f;
                    f.silence = true;
                    return f;
                }(),
                -1);
    };
    const QString target = rig.root.file("memory.bin");
    EXPECT_EQ(rig.loader.save_ToFile(target), -1);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(rig.alerts.size(), 1) << rig.alerts.join(" | ").toStdString(); // the time-out's message
}

TEST(FirmwareReadBack, NameLeavingTheSaveFolderIsRefused)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::tcp, protocol_Type2, errorCode));
    rig.side->setMemory(QByteArray(10, 'r'));
    rig.loader.Folders().SaveTo = "DeviceFirmware";
    EXPECT_EQ(rig.loader.save_ToFile("../../../escaped.bin"), -1);
    EXPECT_FALSE(QFile::exists(rig.root.file("escaped.bin")));
    EXPECT_FALSE(QFile::exists(TLoaderComponent::dataFolder() + "/../escaped.bin"));
    EXPECT_EQ(rig.loader.save_ToFile("sub/kept.bin"), 0);
    EXPECT_EQ(readAll(TLoaderComponent::dataFolder() + "/DeviceFirmware/sub/kept.bin"), QByteArray(10, 'r'));
}

// A whole image up and back over a serial line, byte for byte.
TEST(FirmwareRoundTrip, OneMebibyteOverAPty)
{
    FirmwareRig rig;
    ASSERT_TRUE(rig.start(Link::pty, protocol_Type2, errorCode));
    rig.loader.Events().PorgressStep = 100;
    QByteArray image(1 << 20, Qt::Uninitialized);
    QRandomGenerator gen(19);
    for (char& b : image)
        b = char(gen.bounded(256));
    rig.loader.set_FirmwareManufacturer(fdfm_Pelkar);
    ASSERT_EQ(rig.loader.load_FromFile(rig.file(image)), 0) << rig.alerts.join(" | ").toStdString();
    EXPECT_EQ(rig.started, image.size());
    ASSERT_FALSE(rig.progress.empty());
    EXPECT_EQ(rig.progress.back(), image.size());
    EXPECT_TRUE(std::is_sorted(rig.progress.begin(), rig.progress.end()));
    ASSERT_EQ(rig.side->committed(), image);

    rig.side->setMemory(rig.side->committed());
    rig.progress.clear();
    const QString target = rig.root.file("back.bin");
    ASSERT_EQ(rig.loader.save_ToFile(target), 0);
    EXPECT_EQ(readAll(target), image);
    EXPECT_EQ(rig.progress.back(), image.size());
}

} // namespace
