#include "core/model/TCustomCodePage.h"
#include "core/model/TIOParameters.h"
#include "core/model/TPCRItem.h"
#include "core/opos/TProps.h"

#include <gtest/gtest.h>

TEST(ParameterModel, NewItemIsAnUncheckedTextWithAOneCharacterDelimiterAfterIt)
{
    const TIOItem item;
    EXPECT_TRUE(item.Name.isEmpty());
    EXPECT_TRUE(item.Value.isEmpty());
    EXPECT_EQ(item.Length, 0);
    EXPECT_EQ(item.Delimiter.DelimiterType, Character);
    EXPECT_EQ(item.Delimiter.RelativePosition, AfterParameter);
    EXPECT_EQ(item.Delimiter.Length, 1);
    EXPECT_EQ(item.Delimiter.Position, -1);
    EXPECT_EQ(item.Properties.ValueType, ptString);
    EXPECT_TRUE(item.Properties.CheckOptions.empty());
    EXPECT_TRUE(item.Properties.UpperLimitValue.isEmpty());
    EXPECT_TRUE(item.Properties.LowLimitValue.isEmpty());
    EXPECT_EQ(item.Properties.MinLengthValue, 1);
    EXPECT_EQ(item.Properties.MaxLengthValue, 255);
    EXPECT_TRUE(item.Properties.EnumeratedValues.isEmpty());
    EXPECT_TRUE(item.Properties.CanBeGenerated);
    EXPECT_EQ(item.Properties.PedalData, noIndirectPedalData);
}

TEST(ParameterModel, FindTakesTheFirstExactName)
{
    TIOParameters list;
    EXPECT_EQ(list.find(QStringLiteral("Value")), nullptr);
    TIOItem& first = list.Add();
    first.Name = QStringLiteral("Value");
    list.Add().Name = QStringLiteral("Value");
    EXPECT_EQ(list.find(QStringLiteral("Value")), &first);
    EXPECT_EQ(list.find(QStringLiteral("value")), nullptr);
    EXPECT_EQ(list.find(QStringLiteral("Value ")), nullptr);
}

TEST(ParameterModel, InsertAndIndexedAccessKeepOrder)
{
    TIOParameters list;
    list.Add().Name = QStringLiteral("b");
    list.Insert(0).Name = QStringLiteral("a");
    list.Insert(99).Name = QStringLiteral("c");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0)->Name, QStringLiteral("a"));
    EXPECT_EQ(list.GetItem(2)->Name, QStringLiteral("c"));
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST(ParameterModel, CheckOptionBytesMapToTheirOptions)
{
    struct Case {
        std::uint8_t byte;
        TCheckOptions options;
    };
    const Case cases[] = {
        {15, {Presence, ParamType, UpperLimit, LowLimit}},
        {49, {Presence, MaxLength, MinLength}},
        {3, {Presence, ParamType}},
        {64, {EnumeratedList}},
        {0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCheckOptions::fromByte(c.byte), c.options) << int(c.byte);
        EXPECT_EQ(c.options.toByte(), c.byte);
    }
}

TEST(PropertyItems, NewItemsHaveTheirOwnDefaults)
{
    EXPECT_EQ(TIItem().Value, -1);
    EXPECT_TRUE(TIItem().Version.isEmpty());
    EXPECT_EQ(TSItem().Version, QStringLiteral("1.0"));
    EXPECT_EQ(TBItem().Version, QStringLiteral("1.0"));
    EXPECT_EQ(TBItem().dCode, -1);
    const TPCRItem record;
    EXPECT_EQ(record.Version, QStringLiteral("1.0.0"));
    EXPECT_EQ(record.CodeInt, -1);
    EXPECT_EQ(record.ValueForTrue, QStringLiteral("1"));
    EXPECT_EQ(record.MayUseAfter, mua_OpenClaimEnable);
}

TEST(PropertyItems, CodeIntIsTheNumberOfTheCodeText)
{
    struct Case {
        const char* code;
        int expected;
    };
    const Case cases[] = {{"000021003", 21003}, {"000010001", 10001}, {"00002A003", -1}, {"", -1}};
    for (const Case& c : cases) {
        TPCRItem record;
        ASSERT_TRUE(record.set_PCRValues(QString::fromLatin1(c.code), QStringLiteral("x"), st_Constant, mua_Always,
                                         rwt_ReadOnly, pvt_String, {}, 1, 2, QStringLiteral("1.0.0")));
        EXPECT_EQ(record.CodeInt, c.expected) << c.code;
        EXPECT_EQ(record.CodeTxt, QString::fromLatin1(c.code));
        EXPECT_EQ(record.ValueForTrue, QStringLiteral("1"));
    }
}

TEST(CustomCodePage, GeorgianLettersMapToCyrillicAndBack)
{
    const QString georgian = QStringLiteral("\u10D0\u10D1\u10D2\u10EF\u10F0");
    const QString cyrillic = QStringLiteral("\u0430\u0431\u0432\u044F\u0451");
    EXPECT_EQ(encode_CustomCodePage(georgian, 16), cyrillic);
    EXPECT_EQ(decode_CustomCodePage(cyrillic, 16), georgian);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(convert_GeorgianToCyrillic(QString(QChar(0x10D0 + k))), QString(QChar(0x0430 + k)));
        EXPECT_EQ(convert_CyrillicToGeorgian(QString(QChar(0x0430 + k))), QString(QChar(0x10D0 + k)));
    }
}

TEST(CustomCodePage, OtherCharactersAndCodesPassUnchanged)
{
    const QString others = QStringLiteral("\u0450AZ09\u0410\u042F \u10F1");
    EXPECT_EQ(encode_CustomCodePage(others, 16), others);
    EXPECT_EQ(decode_CustomCodePage(others, 16), others);
    const QString georgian = QStringLiteral("\u10D0\u10D5");
    const QString cyrillic = QStringLiteral("\u0430\u0435");
    for (int code : {0, 26, 15, 17}) {
        EXPECT_EQ(encode_CustomCodePage(georgian, code), georgian) << code;
        EXPECT_EQ(decode_CustomCodePage(cyrillic, code), cyrillic) << code;
    }
}
