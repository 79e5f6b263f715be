#include "core/model/TDeviceDependent.h"
#include "support/TIniFile.h"
#include "tests/common/TestFolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString initialText(int byteIndex, int bitIndex)
{
    return QStringLiteral("Status bit[%1,%2]").arg(byteIndex).arg(bitIndex);
}

} // namespace

TEST(StatusTable, NewTableHasEveryBitInUseWithItsInitialTexts)
{
    TLowLevel low;
    EXPECT_EQ(low.statusBytes().ByteCountInUse(), 6);
    for (int byteIndex = 0; byteIndex < 8; ++byteIndex) {
        for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
            EXPECT_TRUE(low.get_sBytesBitInUse(byteIndex, bitIndex));
            EXPECT_FALSE(low.get_sBytesState(byteIndex, bitIndex));
            for (TErrorChecking c : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser})
                EXPECT_FALSE(low.get_sBytesCheckingFor(byteIndex, bitIndex, c));
            for (int language : {0, 1, 2})
                EXPECT_EQ(low.get_sBytesDescription(byteIndex, bitIndex, language), initialText(byteIndex, bitIndex));
        }
    }
    EXPECT_EQ(initialText(2, 3), QStringLiteral("Status bit[2,3]"));
}

TEST(StatusTable, PacketFormatDecidesBytesAndFieldSizes)
{
    TLowLevel low;
    low.set_ProtocolType(protocol_Type2);
    EXPECT_EQ(low.statusBytes().ByteCountInUse(), 8);
    EXPECT_EQ(low.commandSize(), tsWord);
    EXPECT_EQ(low.dataLengthSize(), tsWord);
    EXPECT_TRUE(low.statusBytes().Byte_7().InUse());
    low.set_ProtocolType(protocol_Type1);
    EXPECT_EQ(low.statusBytes().ByteCountInUse(), 6);
    EXPECT_EQ(low.commandSize(), tsByte);
    EXPECT_FALSE(low.statusBytes().Byte_6().InUse());
    EXPECT_TRUE(low.statusBytes().Byte_5().InUse());
}

TEST(StatusTable, DescriptionSlotsFollowTheLanguageIndex)
{
    TLowLevel low;
    low.set_sBytesDescription(2, 3, 5, QStringLiteral("zero"));
    low.set_sBytesDescription(2, 3, 1, QStringLiteral("one"));
    low.set_sBytesDescription(2, 3, 2, QStringLiteral("two"));
    EXPECT_EQ(low.get_sBytesDescription(2, 3, 0), QStringLiteral("zero"));
    EXPECT_EQ(low.get_sBytesDescription(2, 3, 7), QStringLiteral("zero"));
    EXPECT_EQ(low.get_sBytesDescription(2, 3), QStringLiteral("one"));
    EXPECT_EQ(low.get_sBytesDescription(2, 3, 2), QStringLiteral("two"));
}

TEST(StatusTable, CheckingFlagsAndTheOutOfRangeCase)
{
    TLowLevel low;
    EXPECT_TRUE(low.set_sBytesChecking(1, 4, ccEndUser, true));
    EXPECT_TRUE(low.set_sBytesChecking(1, 4, TErrorChecking(7), true)); // sets nothing
    EXPECT_FALSE(low.get_sBytesCheckingFor(1, 4, ccService));
    EXPECT_TRUE(low.get_sBytesCheckingFor(1, 4, TErrorChecking(7))); // reads the end-user flag
    EXPECT_TRUE(low.set_sBytesCheckingForAll(0, 0, true));
    for (TErrorChecking c : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser})
        EXPECT_TRUE(low.get_sBytesCheckingFor(0, 0, c));
}

// An index outside bytes 0..7 and bits 0..7 names no bit: every setter refuses it
// and no bit of the table changes. A bit past 7 does not carry into the next byte
// (byte 0 bit 9 is not byte 1 bit 1), since byte and bit are checked each on its own.
TEST(StatusTable, IndexOutOfRangeIsRefusedAndReachesNoOtherBit)
{
    struct Index {
        int byteIndex;
        int bitIndex;
    };
    for (const Index i : {Index{0, 8}, Index{0, 9}, Index{1, -1}, Index{8, 0}, Index{-1, 7}, Index{7, 64}}) {
        SCOPED_TRACE(testing::Message() << i.byteIndex << "," << i.bitIndex);
        TLowLevel low;
        EXPECT_FALSE(low.set_sBytesState(i.byteIndex, i.bitIndex, true));
        EXPECT_FALSE(low.set_sBytesBitInUse(i.byteIndex, i.bitIndex, false));
        EXPECT_FALSE(low.set_sBytesChecking(i.byteIndex, i.bitIndex, ccEndUser, true));
        EXPECT_FALSE(low.set_sBytesCheckingForAll(i.byteIndex, i.bitIndex, true));
        EXPECT_FALSE(low.set_sBytesDescription(i.byteIndex, i.bitIndex, QStringLiteral("moved")));
        EXPECT_FALSE(low.set_sBytesDescription(i.byteIndex, i.bitIndex, 2, QStringLiteral("moved")));
        EXPECT_FALSE(low.get_sBytesBitInUse(i.byteIndex, i.bitIndex));
        EXPECT_EQ(low.get_sBytesDescription(i.byteIndex, i.bitIndex), QString());
        for (int byteIndex = 0; byteIndex < 8; ++byteIndex) {
            for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
                EXPECT_FALSE(low.get_sBytesState(byteIndex, bitIndex));
                EXPECT_TRUE(low.get_sBytesBitInUse(byteIndex, bitIndex));
                EXPECT_FALSE(low.get_sBytesCheckingFor(byteIndex, bitIndex, ccEndUser));
                EXPECT_EQ(low.get_sBytesDescription(byteIndex, bitIndex, 2), initialText(byteIndex, bitIndex));
            }
        }
    }
}

TEST(StatusTable, MirrorsFollowTheTableOnlyAtARefresh)
{
    TLowLevel low;
    low.set_sBytesDescription(0, 1, 1, QStringLiteral("Paper out"));
    low.set_sBytesBitInUse(0, 1, false);
    EXPECT_EQ(low.statusBytes().Byte_0().Bit_1().TextDescription(), QString());
    low.set_sBytesState(0, 1, true);
    EXPECT_TRUE(low.statusBytes().Byte_0().Bit_1().CurrentState());
    low.set_ProtocolType(protocol_Type1);
    EXPECT_EQ(low.statusBytes().Byte_0().Bit_1().TextDescription(), QStringLiteral("Paper out"));
    EXPECT_FALSE(low.statusBytes().Byte_0().Bit_1().InUse());
}

// An error bit counts only at the level it is an error for, in the bytes in use.
TEST(StatusTable, StatusErrorsFollowTheCheckingLevel)
{
    struct Case {
        TErrorChecking level;
        TPacketFormat format;
        int byteIndex;
        bool expected;
    };
    const Case cases[] = {
        {ccEndUser, protocol_Type1, 2, true},
        {ccService, protocol_Type1, 2, false},
        {ccProduction, protocol_Type1, 2, false},
        {ccEndUser, protocol_Type1, 6, false}, // byte 6 is not in use with six status bytes
        {ccEndUser, protocol_Type2, 6, true},
    };
    for (const Case& c : cases) {
        TLowLevel low;
        low.set_ProtocolType(c.format);
        low.set_errorCheckType(c.level);
        low.set_sBytesChecking(c.byteIndex, 5, ccEndUser, true);
        low.calculate_StatusBits(c.byteIndex, 0x20);
        TStatusErrorBit first;
        EXPECT_EQ(low.check_DeviceForStatusErrors(&first), c.expected) << c.level << " byte " << c.byteIndex;
        if (c.expected) {
            EXPECT_EQ(first.byteIndex, c.byteIndex);
            EXPECT_EQ(first.bitIndex, 5);
        }
        EXPECT_EQ(low.statusBytes().Byte(c.byteIndex).Value(), 0x20);
        low.reset_StatusBits();
        EXPECT_FALSE(low.check_DeviceForStatusErrors());
    }
}

TEST(StatusTextFile, SaveWritesRealFlagsAndLoadReadsBackWhatWasWritten)
{
    TestFolders folders;
    TLowLevel low;
    low.set_descriptionsFolder(folders.path());
    low.set_sBytesChecking(0, 3, ccEndUser, true);
    low.set_sBytesDescription(0, 3, 1, QStringLiteral("Cover open"));
    ASSERT_TRUE(low.saveToFile(QStringLiteral("some/folder/model.txt")));

    TIniFile ini(folders.file(QStringLiteral("model.ini")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("CheckForError")).size(), 48);
    EXPECT_EQ(ini.ReadString(QStringLiteral("CheckForError"), QStringLiteral("Bit[0,3].Check"), {}),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("CheckForError"), QStringLiteral("Bit[0,4].Check"), {}),
              QStringLiteral("0"));

    TLowLevel other;
    other.set_descriptionsFolder(folders.path());
    ASSERT_TRUE(other.loadFromFile(QStringLiteral("model.ini")));
    EXPECT_TRUE(other.get_sBytesCheckingFor(0, 3, ccEndUser));
    EXPECT_FALSE(other.get_sBytesCheckingFor(0, 4, ccEndUser));
    EXPECT_EQ(other.get_sBytesDescription(0, 3), QStringLiteral("Cover open"));
    EXPECT_EQ(other.get_sBytesDescription(0, 3, 0), QStringLiteral("Cover open"));
}

TEST(StatusTextFile, EightBytesWithTheSecondFormatAndDefaultsForMissingKeys)
{
    TestFolders folders;
    {
        TIniFile ini(folders.file(QStringLiteral("partial.ini")));
        ini.WriteBool(QStringLiteral("CheckForError"), QStringLiteral("Bit[7,0].Check"), true);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TLowLevel low;
    low.set_ProtocolType(protocol_Type2);
    low.set_descriptionsFolder(folders.path());
    ASSERT_TRUE(low.loadFromFile(QStringLiteral("partial.ini")));
    EXPECT_TRUE(low.get_sBytesCheckingFor(7, 0, ccEndUser));
    EXPECT_EQ(low.get_sBytesDescription(1, 2, 0), QStringLiteral("Meaning of Bit[1,2]"));
    ASSERT_TRUE(low.saveToFile(QStringLiteral("full")));
    EXPECT_EQ(TIniFile(folders.file(QStringLiteral("full.ini"))).ReadSection(QStringLiteral("Descriptions")).size(),
              64);
}

TEST(StatusTextFile, OtherFormatsAreRefusedAndTouchNothing)
{
    TestFolders folders;
    TLowLevel low;
    low.set_descriptionsFolder(folders.path());
    low.set_fileFormat(sft_XML);
    EXPECT_FALSE(low.loadFromFile(QStringLiteral("x.ini")));
    EXPECT_FALSE(low.saveToFile(QStringLiteral("x.ini")));
    EXPECT_EQ(low.get_sBytesDescription(0, 0, 0), initialText(0, 0));
    EXPECT_FALSE(QFileInfo::exists(folders.file(QStringLiteral("x.ini"))));
}

TEST(StatusTextFile, BlankFolderKeepsThePreviousOne)
{
    TestFolders folders;
    TLowLevel low;
    low.set_descriptionsFolder(folders.file(QStringLiteral("texts/deeper")));
    const QString folder = low.descriptionsFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("texts/deeper/")));
    EXPECT_TRUE(QDir(folder).exists());
    low.set_descriptionsFolder(QStringLiteral("   "));
    EXPECT_EQ(low.descriptionsFolder(), folder);
}

TEST(DeviceDescription, NewDescriptionDefaults)
{
    const TDeviceDependent dd;
    EXPECT_EQ(dd.CodePage(), 1252u);
    EXPECT_FALSE(dd.CustomCodePage());
    EXPECT_EQ(dd.CustomCodePageCode(), 0);
    EXPECT_EQ(dd.DeviceType(), FiscalPrinter);
    EXPECT_EQ(dd.Country(), TSCountriesNS::Unknown);
    EXPECT_EQ(dd.LowLevel().ProtocolType(), protocol_Type1);
    EXPECT_EQ(dd.LowLevel().statusBytes().ByteCountInUse(), 6);
    EXPECT_EQ(dd.LowLevel().errorCheckType(), ccEndUser);
    EXPECT_TRUE(dd.TransportSupport().RS232);
    EXPECT_FALSE(dd.TransportSupport().TCPIP);
    EXPECT_EQ(dd.SalesLimitations().maxNumberOfSaleRowsPerSale, 380);
    EXPECT_EQ(dd.SalesLimitations().numberOfSignificantDigits.maxDaySum, 14);
}

TEST(DeviceDescription, CountrySetsTheCodePageData)
{
    struct Step {
        TSCountries country;
        std::uint32_t codePage;
        bool custom;
        int code;
    };
    // Applied in order to one description: Bulgaria keeps Georgia's custom code page.
    const Step steps[] = {
        {TSCountriesNS::Bulgaria, 1251, false, 0}, {TSCountriesNS::Georgia, 1251, true, 16},
        {TSCountriesNS::Bulgaria, 1251, true, 16}, {TSCountriesNS::Unknown, 1252, true, 16},
        {TSCountriesNS::Romania, 1252, true, 16},
    };
    TDeviceDependent dd;
    for (const Step& s : steps) {
        dd.set_Country(s.country);
        EXPECT_EQ(dd.Country(), s.country);
        EXPECT_EQ(dd.CodePage(), s.codePage) << int(s.country);
        EXPECT_EQ(dd.CustomCodePage(), s.custom) << int(s.country);
        EXPECT_EQ(dd.CustomCodePageCode(), s.code) << int(s.country);
    }
}
