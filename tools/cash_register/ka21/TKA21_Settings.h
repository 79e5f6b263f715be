#pragma once
// The single-row settings pages: tax rates ("Данъчни ставки"), parameters of tables 1
// and 26 ("Параметри"), receipt format of table 5 ("Формат на бона") and the service
// data of table 19 ("Сервизна информация").
#include "tools/cash_register/ka21/TKA21Access.h"

#include <QDate>
#include <QStringList>
#include <array>

struct TKA21_VatValues {
    std::array<bool, 8> allowed{}; // cbxVAT1..8 on item 1 "Разрешена"
    std::array<QString, 8> rates{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                 QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                 QStringLiteral("0.00"), QStringLiteral("0.00")}; // edVAT_1..8
};

// Table 1 fields 2..18 and table 26 fields 3 and 4.
struct TKA21_ParamValues {
    QString ledLogical;
    bool chbxOpenDrawer = false, chbxExtendedBon = false, chbxDoveriteli = false, chbxNoPasswords = false,
         chbxZnullItems = false, chbxZconnectKasa = false, chbxZconnectOperator = false, chbxZconnectItems = false,
         chbxZconnectDept = false, chbxZconnectStock = false;
    int cbxPeriodicRep = 0;
    bool chbxAutoOffAfterBON = false, chbxRemindReport = false, chbxOfferReport = false;
    QString ledTimetoOFF;
    bool chbx_PrintAutoZreport = false;
    int cbx_BlockOnAutoZreport = 0; // -1: none chosen
};

struct TKA21_FormatValues {
    QString cbxPrintContrast; // empty: no item ("0".."20")
    bool chbxPrintDuplicate = false;
    QString cbxServiceBons; // "0".."9"
    bool chbxPrintBarcode = false, chbxPrintLogo = false, chbxPrintDoveritel = false, chbxPrintCurrency = false,
         chbxPrintExchange = false, chbxPrintVAT = false, chbxCoding = false;
};

struct TKA21_ServiceValues {
    QString password; // ed_Tallion_ServicePassword
    QDate dtpServiceDate;
    QStringList mmoServiceMsg;
};

class TKA21_Settings {
public:
    // The most the pages' fields hold.
    static constexpr int kLogicalLength = 2, kTimeToOffLength = 3, kPasswordLength = 8;

    explicit TKA21_Settings(TKA21Access& x) : x_(x) { }

    bool readVATs(TKA21_VatValues& v);
    // Until a read of the rates has succeeded nothing is written: the page's values are
    // then none the device gave, and an alert says the rates have not been read.
    bool btnSetVATClick(const TKA21_VatValues& v);
    bool readParamsTab(TKA21_ParamValues& v);
    bool btnSetParametersClick(const TKA21_ParamValues& v);
    bool readBONFormat(TKA21_FormatValues& v);
    bool btnSetBonFormatClick(const TKA21_FormatValues& v);
    // `refreshCycle`: run by the frame's refresh (pageListCahnged False), without the password test.
    bool readServiceTab(TKA21_ServiceValues& v, bool refreshCycle);
    bool btnSaveServiceClick(const TKA21_ServiceValues& v);

    static bool contrastValid(const QString& text); // "0".."20"
    static bool serviceBonsValid(const QString& text); // "0".."9"

private:
    bool servicePassword(const TKA21_ServiceValues& v, bool test);
    // A write's reply: an "E" answer as it stands, a failed exchange by its message; an
    // empty answer confirms nothing.
    bool written(const TToolReply& reply);
    void showAnswer(const QString& answer);

    TKA21Access& x_;
    bool vatsRead_ = false; // a read of the tax rates has succeeded
};
