#include "shell/TSupportedDevices.h"

#include <gtest/gtest.h>

namespace {

// Every row of the supported-device table as published, checked field by field.
struct ExpectedRow {
    int row;
    const char* model;
    const char* listName;
    TDEVICE_TYPE type;
    int model_code;
    const char* napNumber;
    const char* napDate;
    const char* napName;
    const char* serviceName;
};
const ExpectedRow kExpected[] = {
    {1, "KC 43-05 DV", "KC 43-05 DV", dt_FPRINTER, 1, "525", "14.12.2010 г.", "KORVEL KC43-05 DV", ""},
    {2, "KC 48-02 DV", "KC 48-02 DV", dt_FPRINTER, 2, "533", "25.01.2011 г.", "KORVEL KC48-02 DV", ""},
    {3, "KC 51-05 DV", "KC 51-05 DV", dt_FPRINTER, 3, "526", "14.12.2010 г.", "KORVEL KC51-05 DV", ""},
    {4, "KA-22 Plus KL", "KA-22 Plus KL", dt_KASA, 4, "537", "08.02.2011 г.", "KORVEL KA -22Plus-KL", ""},
    {5, "KA-18 KL", "KA-18 KL", dt_KASA, 5, "538", "08.02.2011 г.", "KORVEL KA -18 KL", ""},
    {6, "KH-91 KL", "KH-91 KL", dt_KASA, 6, "539", "08.02.2011 г.", "KORVEL KH -91 KL", ""},
    {7, "KC 48 KL", "KC 48 KL", dt_FPRINTER, 7, "540", "08.02.2011 г.", "KORVEL KC48 KL", ""},
    {8, "KC 43 KL", "KC 43 KL", dt_FPRINTER, 8, "541", "08.02.2011 г.", "KORVEL KC43 KL", ""},
    {9, "KC 41 KL", "KC 41 KL", dt_FPRINTER, 9, "543", "23.02.2011 г.", "KORVEL KC 41 KL", ""},
    {10, "KA-17 KL", "KA-17 KL", dt_KASA, 10, "568", "14.04.2011 г.", "KORVEL KA 17 KL", ""},
    {11, "KC KE-72F KL", "KC KE-72F KL", dt_FPRINTER, 11, "573", "04.05.2011 г.", "", ""},
    {12, "KD-61 KL", "KD-61 KL", dt_FPRINTER, 12, "594", "20.06.2011 г.", "KORVEL KD-61 KL", ""},
    {13, "KH-91 L DV", "KH-91 L DV", dt_KASA, 13, "595", "20.06.2011 г.", "KORVEL KH-91 L DV", ""},
    {14, "KH-91 LD DV", "KH-91 LD DV", dt_KASA, 14, "596", "20.06.2011 г.", "KORVEL KH-91 LD DV", ""},
    {15, "KH 91M DV", "KH 91M DV", dt_KASA, 15, "597", "4.07.2011 г.", "KORVEL KH 91M DV", ""},
    {16, "KA 17 DV", "KA 17 DV", dt_KASA, 16, "610", "18.07.2011 г.", "KORVEL KA 17 DV", ""},
    {17, "KA 17D DV", "KA 17D DV", dt_KASA, 17, "611", "18.07.2011 г.", "KORVEL KA 17D DV", ""},
    {18, "KH 91B DV", "KH 91B DV", dt_KASA, 18, "613", "18.07.2011 г.", "KORVEL KH 91B DV", ""},
    {19, "KA17C KL", "KA17C KL", dt_KASA, 19, "612", "18.07.2011 г.", "KORVEL KA17C KL", ""},
    {20, "KC KE-71F KL", "KC KE-71F KL", dt_FPRINTER, 21, "614", "20.07.2011 г.", "KORVEL KE-71F KL", ""},
    {21, "KA-22 DV", "KA-22 DV", dt_KASA, 20, "615", "20.07.2011 г.", "KORVEL KA 22 DV", ""},
    {22, "KC-49 KL", "KC-49 KL", dt_FPRINTER, 22, "587", "10.06.2011 г.", "KORVEL KC 49 KL", ""},
    {23, "KA-12 KL", "KA-12 KL", dt_KASA, 23, "639", "25.10.2011 г.", "KORVEL KA- 12 KL", ""},
    {24, "KC-52/53 KL", "KC-52/53 KL", dt_FPRINTER, 26, "557", "1.04.2011 г.", "KORVEL KC 52/53 KL", ""},
    {25, "KC-41 DV", "KC-41 DV", dt_FPRINTER, 27, "558", "1.04.2011 г.", "KORVEL KC 41 DV", ""},
    {26, "KC-42 DV", "KC-42 DV", dt_FPRINTER, 28, "559", "1.04.2011 г.", "KORVEL KC 42 DV", ""},
    {27, "KC-45 KL", "KC-45 KL", dt_FPRINTER, 29, "598", "04.07.2011 г.", "KORVEL KC-45 KL", ""},
    {28, "KH-92T DV", "KH-92T DV", dt_KASA, 30, "638", "25.10.2011 г.", "KORVEL KH-92T DV", ""},
    {29, "KA-13 KL", "KA-13 KL", dt_KASA, 24, "655", "19.12.2011 г.", "KORVEL KA-13 KL", ""},
    {30, "KA-14 KL", "KA-14 KL", dt_KASA, 25, "656", "19.12.2011 г.", "KORVEL KA-14 KL", ""},
    {31, "KA-11 KL", "KA-11 KL", dt_KASA, 32, "667", "08.03.2012 г.", "KORVEL KA-11 KL", ""},
    {32, "KA-16 KL", "KA-16 KL", dt_KASA, 33, "665", "24.02.2012 г.", "KORVEL KA-16 KL", ""},
    {33, "IBM-4610F DV", "IBM-4610F DV", dt_FPRINTER, 31, "668", "16.03.2012 г.", "IBM-4610F DV", ""},
    {34, "KA-19 KL", "KA-19 KL", dt_VENDING, 34, "679", "14.09.2012 г.", "KORVEL KA-19 KL", ""},
    {35, "KA-19 TR", "KA-19 TR", dt_VENDING, 35, "679", "14.09.2012 г.", "KORVEL KA-19 TR", ""},
    {36, "KA-19S KL", "KA-19S KL", dt_VENDING, 36, "690", "02.11.2012 г.", "KORVEL KA-19S KL", ""},
    {37, "KC-43D KL", "KC-43D KL", dt_FPRINTER, 37, "676", "11.07.2012 г.", "KORVEL KC43D KL", ""},
    {38, "KA-11B KL", "KA-11B KL", dt_KASA, 38, "692", "28.11.2012 г.", "KORVEL KA-11B KL", ""},
    {39, "KB-32 KL", "KB-32 KL", dt_KASA, 39, "718", "30.03.2015 г.", "KORVEL KB-32 KL", ""},
    {40, "KD-63 KL", "KD-63 KL", dt_FPRINTER, 40, "722", "13.08.2015 г.", "KORVEL KD-63 KL", ""},
    {41, "KC-46", "KC-46 KL", dt_FPRINTER, 41, "723", "29.09.2015 г.", "KORVEL KC-46 KL", ""},
    {42, "KA-21 KL", "KA-21 KL", dt_KASA, 42, "731", "13.11.2015 г.", "KORVEL KA-21 KL", ""},
    {43, "KD-63D KL", "KD-63D KL", dt_FPRINTER, 43, "734", "15.04.2016 г.", "KORVEL KD-63D KL", ""},
    {44, "KA-17V KL", "KA-17V KL", dt_KASA, 44, "665", "24.02.2012 г.", "KORVEL KA-17V KL", ""},
    {45, "KD-64 KL", "KD-64 KL", dt_FPRINTER, 45, "737", "23.12.2016 г.", "KORVEL KD-64 KL", ""},
    {46, "KB-31 TKL", "KB-31 TKL", dt_KASA, 46, "739", "07.02.2017 г.", "KORVEL KB-31T KL", ""},
    {47, "KA-13 TKL", "KA-13 TKL", dt_KASA, 47, "741", "14.03.2017 г.", "KORVEL KA-13T KL", ""},
    {48, "KA-14 TKL", "KA-14 TKL", dt_KASA, 48, "742", "14.03.2017 г.", "KORVEL KA-14T KL", ""},
    {49, "KA-21 TKL", "KA-21 TKL", dt_KASA, 49, "740", "14.03.2017 г.", "KORVEL KA-21T KL", ""},
    {50, "KA-12 TKL", "KA-12 TKL", dt_KASA, 50, "745", "19.05.2017 г.", "KORVEL KA-12T KL", ""},
    {51, "KA-13", "KA-13", dt_KASA, 51, "753", "12.11.2018 г.", "KORVEL KA-13", ""},
    {52, "KA-21", "KA-21", dt_KASA, 52, "755", "12.11.2018 г.", "KORVEL KA-21", ""},
    {53, "KB-31", "KB-31", dt_KASA, 53, "756", "12.11.2018 г.", "KORVEL KB-31", ""},
    {54, "KA-11", "KA-11", dt_KASA, 54, "752", "12.11.2018 г.", "KORVEL KA-11", ""},
    {55, "KC-49", "KC-49", dt_FPRINTER, 55, "759", "12.11.2018 г.", "KORVEL KC-49", ""},
    {56, "KC-44", "KC-44", dt_FPRINTER, 56, "757", "12.11.2018 г.", "KORVEL KC-44", ""},
    {57, "KC-47", "KC-47", dt_FPRINTER, 57, "758", "12.11.2018 г.", "KORVEL KC-47", ""},
    {58, "KE-71F", "KE-71F", dt_FPRINTER, 58, "766", "20.12.2018 г.", "KORVEL KE-71F", ""},
    {59, "KE-72F", "KE-72F", dt_FPRINTER, 59, "767", "20.12.2018 г.", "KORVEL KE-72F", ""},
    {60, "KD-61", "KD-61", dt_FPRINTER, 60, "785", "4.2.2019 г.", "KORVEL KD-61", ""},
    {61, "KD-63X", "KD-63X", dt_FPRINTER, 61, "786", "5.2.2019 г.", "KORVEL KD-63X", "KD-63X Srv"},
    {62, "KC-45X", "KC-45X", dt_FPRINTER, 62, "787", "5.2.2019 г.", "KORVEL KC-45X", "KC-45X Srv"},
    {63, "KA-14", "KA-14", dt_KASA, 63, "754", "12.11.2018 г.", "KORVEL KA-14", ""},
    {64, "KA-12", "KA-12", dt_KASA, 64, "776", "25.1.2019 г.", "KORVEL KA-12", ""},
    {65, "KA-13X", "KA-13X", dt_KASA, 65, "777", "25.1.2019 г.", "KORVEL KA-13X", "KA-13X Srv"},
    {66, "KB-32X", "KB-32X", dt_KASA, 66, "754", "5.2.2019 г.", "KORVEL KB-32X", "KB-32X Srv"},
    {67, "KD-62X", "KD-62X", dt_FPRINTER, 67, "799", "25.2.2019 г.", "KORVEL KD-62X", "KD-62X Srv"},
    {68, "KB-31X", "KB-31X", dt_KASA, 68, "809", "12.03.2019 г.", "KORVEL KB-31X", "KB-31X Srv"},
    {69, "KA-11B", "KA-11B", dt_KASA, 69, "810", "21.03.2019 г.", "KORVEL KA-11B", ""},
    {70, "KC-45", "KC-45", dt_FPRINTER, 70, "818", "05.04.2019 г.", "KORVEL KC-45", ""},
    {71, "KA-11C", "KA-11C", dt_KASA, 71, "811", "21.03.2019 г.", "KORVEL KA-11C", ""},
    {72, "KC-45XE", "KC-45XE", dt_FPRINTER, 72, "837", "16.07.2019 г.", "KORVEL KC-45XE", "KC-45XE Srv"},
    {73, "KC-45XR", "KC-45XR", dt_FPRINTER, 73, "839", "28.10.2019 г.", "KORVEL KC-45XR", "KC-45XR Srv"},
    {74, "KA-21X", "KA-21X", dt_KASA, 74, "831", "17.06.2019 г.", "KORVEL KA-21X", "KA-21X Srv"},
};

} // namespace

TEST(SupportedDevices, EveryRowHoldsItsPublishedValues)
{
    const TSupportedDevices table;
    ASSERT_EQ(std::size(kExpected), 74u);
    for (const ExpectedRow& e : kExpected) {
        SCOPED_TRACE(e.row);
        const TSupportedDevicesRec* rec = table.row(e.row);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->Device.i90.deviceName, QString::fromUtf8(e.model));
        EXPECT_EQ(rec->Device.iD90.NNNNNN, QString::fromUtf8(e.model));
        EXPECT_EQ(rec->Device.iD90.CCC, "26");
        EXPECT_EQ(rec->Device.ListName, QString::fromUtf8(e.listName));
        EXPECT_EQ(rec->Device.lType, e.type);
        EXPECT_EQ(int(rec->Device.MODEL), e.model_code);
        EXPECT_EQ(rec->NAP.Registration_Number, QString::fromUtf8(e.napNumber));
        EXPECT_EQ(rec->NAP.Registration_Date, QString::fromUtf8(e.napDate));
        EXPECT_EQ(rec->NAP.Name, QString::fromUtf8(e.napName));
        EXPECT_EQ(rec->Device.ServiceName, QString::fromUtf8(e.serviceName));
        EXPECT_EQ(rec->Device.RsUpdate.Supported, e.row >= 51);
        EXPECT_FALSE(rec->Device.RsUpdate.has_Restrictions);
        EXPECT_EQ(rec->ID, 0);
    }
    const TSupportedDevicesRec* empty = table.row(75);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Device.ListName.isEmpty());
    EXPECT_EQ(empty->Device.lType, dt_UNKNOWN);
    EXPECT_EQ(empty->Device.MODEL, dm_UNKNOWN);
    EXPECT_FALSE(empty->Device.RsUpdate.Supported);
    EXPECT_EQ(table.row(0), nullptr);
    EXPECT_EQ(table.row(76), nullptr);
}

TEST(SupportedDevices, ModelCodesFindTheirRows)
{
    const TSupportedDevices table;
    EXPECT_EQ(table.GetDeviceIndex_ByModel(dm_UNKNOWN), 75);
    EXPECT_EQ(table.GetDeviceIndex_ByModel(dm_KF81), -1);
    EXPECT_EQ(table.GetDeviceIndex_ByModel(TDEVICE_MODEL(20)), 21);
    EXPECT_EQ(table.GetDeviceIndex_ByModel(TDEVICE_MODEL(21)), 20);
    const int rowsOf24to33[] = {29, 30, 24, 25, 26, 27, 28, 33, 31, 32};
    for (int code = 24; code <= 33; ++code)
        EXPECT_EQ(table.GetDeviceIndex_ByModel(TDEVICE_MODEL(code)), rowsOf24to33[code - 24]) << code;
    for (int code = 51; code <= 74; ++code)
        EXPECT_EQ(table.GetDeviceIndex_ByModel(TDEVICE_MODEL(code)), code);
    EXPECT_EQ(table.get_CurrentModelIndex(dm_KF81, true), 55);
    EXPECT_EQ(table.get_CurrentModelIndex(dm_KF81, false), -1);
    EXPECT_EQ(table.get_CurrentModelIndex(dm_KA21X, true), 74);
}

TEST(SupportedDevices, NamesFindRowsModelsAndTypes)
{
    const TSupportedDevices table;
    struct Case {
        const char* name;
        int index;
        TDEVICE_MODEL model;
        TDEVICE_TYPE type;
    };
    const Case cases[] = {
        {"KC-46", 41, dm_KC_46, dt_FPRINTER}, // by NNNNNN; model by the "KC-46" rule
        {"KC-46 KL", 41, dm_KC_46, dt_FPRINTER}, // by list name
        {"FP KC-46 rev.2", 41, dm_KC_46, dt_FPRINTER}, // contains "KC-46"
        {"KD-63X Srv", 61, dm_KD63X, dt_FPRINTER}, // by service name
        {"KA-21X Srv", 74, dm_KA21X, dt_KASA},
        {"KA-19 TR", 35, dm_KL_KA19TR, dt_VENDING},
        {"KC 43-05 DV", 1, dm_DV_KC43_05, dt_FPRINTER},
        {"KC-49", 55, dm_KC49, dt_FPRINTER},
        {"kc-49", -1, dm_UNKNOWN, dt_UNKNOWN}, // case-sensitive
        {"Unknown printer", -1, dm_UNKNOWN, dt_UNKNOWN},
        {"", -1, dm_UNKNOWN, dt_UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.GetDeviceIndex_ByName(c.name), c.index);
        EXPECT_EQ(table.GetDeviceModel_ByName(c.name), c.model);
        EXPECT_EQ(table.GetDeviceType_ByName(c.name), c.type);
    }
}

TEST(SupportedDevices, ListNameByGlobalIndex)
{
    const TSupportedDevices table;
    EXPECT_EQ(table.GetListName_ByGlobalIndex(0), "");
    EXPECT_EQ(table.GetListName_ByGlobalIndex(76), "");
    EXPECT_EQ(table.GetListName_ByGlobalIndex(41), "KC-46 KL");
    EXPECT_EQ(table.GetListName_ByGlobalIndex(74), "KA-21X");
}

TEST(SupportedDevices, FirmwareRevisionRecordsTheUpdateWindow)
{
    struct Case {
        const char* revision;
        const char* dtp;
        const char* nnnnnn;
        int index;
        bool recorded;
        int xxStart, xxEnd, ibvStart, ibvEnd;
    };
    const Case cases[] = {
        {"263695", "1", "", 29, true, 91, 200, 91, 200},
        {"263610", "1", "", 29, true, 1, 50, 21, 30},
        {"263660", "1", "", 29, true, 51, 90, 71, 78},
        {"263600", "1", "", 29, false, 0, 0, 0, 0}, // 0 lies in no range
        {"2636xy", "1", "", 29, false, 0, 0, 0, 0}, // no number after the prefix
        {"265712", "1", "", 42, true, 1, 100, 1, 12}, // always
        {"2657", "1", "", 42, true, 1, 100, 1, 12},
        {"2654ab", "1", "", 52, false, 0, 0, 0, 0}, // digits required
        {"266470", "1", "", 69, true, 60, 100, 5, 100},
        {"263695", "2", "KA-21X", 74, false, 0, 0, 0, 0}, // DTP not 1: by name
        {"999999", "1", "KC-49", 55, false, 0, 0, 0, 0}, // unknown prefix: by name
        {"999999", "1", "nothing", -1, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revision);
        TSupportedDevices table;
        const int index = table.GetDeviceIndex_ByFirmware(c.revision, c.dtp, "26", c.nnnnnn, "", "", "", "", "", "");
        EXPECT_EQ(index, c.index);
        if (index < 1)
            continue;
        const TRsUpdate& u = table.row(index)->Device.RsUpdate;
        EXPECT_EQ(u.has_Restrictions, c.recorded);
        if (!c.recorded)
            continue;
        EXPECT_TRUE(u.Supported);
        EXPECT_EQ(u.Revision.Prefix.Value, QString(c.revision).left(4));
        EXPECT_EQ(u.Revision.Prefix.Count, 4);
        EXPECT_EQ(u.Revision.Sufix.Value, QString(c.revision).mid(4, 2));
        EXPECT_EQ(u.Revision.Sufix.Count, 2);
        EXPECT_EQ(u.Revision.Variant.xx_Start, c.xxStart);
        EXPECT_EQ(u.Revision.Variant.xx_End, c.xxEnd);
        EXPECT_EQ(u.Revision.Variant.ibv_Start, c.ibvStart);
        EXPECT_EQ(u.Revision.Variant.ibv_End, c.ibvEnd);
    }
    TSupportedDevices table;
    EXPECT_EQ(table.GetDeviceIndex_ByFirmware("263695", "1", "25", "KC-49", "", "", "", "", "", ""), 55);
}
