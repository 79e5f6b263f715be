#include "tools/cash_register/kb32/gui/TKB32Pages.h"

#include "tools/cash_register/kb32/gui/TKB32PageUi.h"

#include "ui_jvpg_None.h"
#include "ui_jvpg_Sub_01_Clishe.h"
#include "ui_jvpg_Sub_02_Vats.h"
#include "ui_jvpg_Sub_03_Params.h"
#include "ui_jvpg_Sub_04_ReceiptFormat.h"
#include "ui_jvpg_Sub_05_ServiceInfo.h"
#include "ui_jvpg_Sub_06_Fiscalization.h"
#include "ui_jvpg_Sub_07_EndOfDay.h"
#include "ui_jvpg_Sub_08_Reports.h"
#include "ui_jvpg_Sub_09_FiscalReports.h"
#include "ui_jvpg_Sub_11_KLEN.h"
#include "ui_jvpg_Sub_12_Departments.h"
#include "ui_jvpg_Sub_13_Payments.h"
#include "ui_jvpg_Sub_14_Currency.h"
#include "ui_jvpg_Sub_15_Operators.h"
#include "ui_jvpg_Sub_16_Keys.h"
#include "ui_jvpg_Sub_17_Corrections.h"
#include "ui_jvpg_Sub_19_CashINOUT.h"
#include "ui_jvpg_Sub_20_Invoices.h"
#include "ui_jvpg_Sub_21_Test.h"
#include "ui_jvpg_Sub_22_StockGrp.h"
#include "ui_jvpg_Sub_24_Communication.h"
#include "ui_jvpg_Sub_25_MeasureUnits.h"
#include "ui_jvpg_Sub_26_PinPad.h"
#include "ui_jvpg_Sub_27_Clients.h"
#include "ui_jvpg_Sub__Root_01_Init.h"
#include "ui_jvpg_Sub__Root_02_EndOfTheDay.h"
#include "ui_jvpg_Sub__Root_03_Items.h"
#include "ui_jvpg_Sub__Root_04_Other.h"

#include <cstring>

namespace {

template <typename Ui>
QWidget* build(QWidget* parent)
{
    return new TKB32UiPage<Ui>(parent);
}

struct PageMaker {
    const char* name;
    QWidget* (*make)(QWidget*);
};

constexpr PageMaker kMakers[] = {
    {"jvpg_None", build<Ui::jvpg_None>},
    {"jvpg_Sub_01_Clishe", build<Ui::jvpg_Sub_01_Clishe>},
    {"jvpg_Sub_02_Vats", build<Ui::jvpg_Sub_02_Vats>},
    {"jvpg_Sub_03_Params", build<Ui::jvpg_Sub_03_Params>},
    {"jvpg_Sub_04_ReceiptFormat", build<Ui::jvpg_Sub_04_ReceiptFormat>},
    {"jvpg_Sub_05_ServiceInfo", build<Ui::jvpg_Sub_05_ServiceInfo>},
    {"jvpg_Sub_06_Fiscalization", build<Ui::jvpg_Sub_06_Fiscalization>},
    {"jvpg_Sub_07_EndOfDay", build<Ui::jvpg_Sub_07_EndOfDay>},
    {"jvpg_Sub_08_Reports", build<Ui::jvpg_Sub_08_Reports>},
    {"jvpg_Sub_09_FiscalReports", build<Ui::jvpg_Sub_09_FiscalReports>},
    {"jvpg_Sub_11_KLEN", build<Ui::jvpg_Sub_11_KLEN>},
    {"jvpg_Sub_12_Departments", build<Ui::jvpg_Sub_12_Departments>},
    {"jvpg_Sub_13_Payments", build<Ui::jvpg_Sub_13_Payments>},
    {"jvpg_Sub_14_Currency", build<Ui::jvpg_Sub_14_Currency>},
    {"jvpg_Sub_15_Operators", build<Ui::jvpg_Sub_15_Operators>},
    {"jvpg_Sub_16_Keys", build<Ui::jvpg_Sub_16_Keys>},
    {"jvpg_Sub_17_Corrections", build<Ui::jvpg_Sub_17_Corrections>},
    {"jvpg_Sub_19_CashINOUT", build<Ui::jvpg_Sub_19_CashINOUT>},
    {"jvpg_Sub_20_Invoices", build<Ui::jvpg_Sub_20_Invoices>},
    {"jvpg_Sub_21_Test", build<Ui::jvpg_Sub_21_Test>},
    {"jvpg_Sub_22_StockGrp", build<Ui::jvpg_Sub_22_StockGrp>},
    {"jvpg_Sub_24_Communication", build<Ui::jvpg_Sub_24_Communication>},
    {"jvpg_Sub_25_MeasureUnits", build<Ui::jvpg_Sub_25_MeasureUnits>},
    {"jvpg_Sub_26_PinPad", build<Ui::jvpg_Sub_26_PinPad>},
    {"jvpg_Sub_27_Clients", build<Ui::jvpg_Sub_27_Clients>},
    {"jvpg_Sub__Root_01_Init", build<Ui::jvpg_Sub__Root_01_Init>},
    {"jvpg_Sub__Root_02_EndOfTheDay", build<Ui::jvpg_Sub__Root_02_EndOfTheDay>},
    {"jvpg_Sub__Root_03_Items", build<Ui::jvpg_Sub__Root_03_Items>},
    {"jvpg_Sub__Root_04_Other", build<Ui::jvpg_Sub__Root_04_Other>},
};

} // namespace

QWidget* makeKB32Page(const char* name, QWidget* parent)
{
    for (const PageMaker& m : kMakers)
        if (std::strcmp(m.name, name) == 0)
            return m.make(parent);
    return nullptr;
}
