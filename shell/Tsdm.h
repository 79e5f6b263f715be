#pragma once
// The second data module: scratch fields through which the main window and the
// fiscal-printer tool hand one raw command to the core, a checked raw-command
// helper, the log-header defaults, the savers of the item defaults and the
// readers of the device's tax-agency records. It works through the main module.
#include "shell/NRATypes.h"
#include "shell/TLogHeaderControls.h"

#include <QString>
#include <cstdint>
#include <memory>

class Tdm;
class TFDMisc;
class TFiscalDevice;

// An operator's data as the device reports it.
struct TOPERATOR_INFO {
    QString OPERATOR_CODE, OP_BONS_NUMBER, TOTAL_NUMB, TOTAL_SALES, OTSTYPKA_NUMB, OTSTYPKA_SALES, NADBAVKA_NUMB,
        NADBAVKA_SALES, KOREKCIA_NUMB, KOREKCIA_SALES, OPERATOR_NAME, OPERATOR_PASSWORD, OPERATOR_OLDPASSWORD;
};

// The receipt open in the device; vBON_TARGET is 2 for a fiscal and 1 for a non-fiscal receipt.
struct TFTransactionStatus {
    int32_t vOpen = 0, vItems = 0, vBON_TARGET = 0;
    long double vAmount = 0, vTender = 0;
};

class Tsdm {
public:
    explicit Tsdm(Tdm& dm);
    ~Tsdm();
    Tsdm(const Tsdm&) = delete;
    Tsdm& operator=(const Tsdm&) = delete;

    // Its own utility component, without a caption.
    TFDMisc& misc_() { return *misc_Component; }
    // The main window tells when it exists; several operations do nothing before.
    void set_MainWindowExists(bool exists) { mainWindowExists_ = exists; }

    // ---- Scratch fields ----------------------------------------------------------
    bool fModalFormRaised = false;
    TNRA fNRA;
    QString fInput;
    QString fOutput;
    int32_t fCmd = 0;
    int32_t fTmpInt = 0;
    int64_t fTmp_Int64 = 0;
    long double fTmp_Flt = 0;
    bool fTmp_Bol = false;
    TOPERATOR_INFO myOperatorInfo;
    TFTransactionStatus myFTransactionStatus;
    QString fTmp_Str;

    // ---- Raw commands ------------------------------------------------------------
    // Sends one raw command and checks the answer: enough fields, for TAB-framed
    // models a first field of "0", for comma-framed ones no "F" answer. The answer
    // stays in fOutput and the core's answerFieldsList.
    bool execute_CustomCommand(uint16_t targetCommand, const QString& targetInput, int minimumAnswerCount,
                               bool withErrMsg);
    bool check_NewProtAnswer(int answerFieldsCount, bool show_EGeneral, bool show_ENone, bool show_Missing);
    bool add_NewDelimiters();
    bool thisIsXDevice() const;

    // ---- The main window's log header and PC information --------------------------
    void set_Default_LogValues(TLogHeaderControls& controls) const;
    static bool calculateHeaderExisting(const TLogHeaderControls& controls);
    void fill_DBUserInfo_ToVCL(QString& mem_PCInfo) const;

    // ---- Item defaults: each takes its edit's text into the settings --------------
    bool save_O_Items_DefDepartment(const QString& editText);
    bool save_O_Items_DefStock(const QString& editText);
    bool save_O_Items_DefTypePrice(const QString& editText);
    bool save_O_Items_DefVAT(const QString& editText);
    bool save_X_Items_DefDepartment(const QString& editText);
    bool save_X_Items_DefmUnit(const QString& editText);
    bool save_X_Items_DefStock(const QString& editText);
    bool save_X_Items_DefTypePrice(const QString& editText);
    bool save_X_Items_DefVAT(const QString& editText);

    // ---- Tax-agency records ---------------------------------------------------------
    bool getAndCheck_SOD();
    bool get_SharpInfo_FromDevice();
    int get_IMSI_FromDevice();
    QString get_IMSI_ATCmd();
    void change_TheMenu(int TRGT_CASE);
    QString get_Address_From_Clishe();
    QString get_Clishe_HeaderRow(int index);
    QString get_EIK();

    static void init_CustomerRecord(TCustomerInfo& r);
    static void init_ServiceRecord(TServiceInfo& r);
    static void init_SIM_Record(TSIMCard& r);
    void init_NRAHost_Values(bool toEmpty, TNRAHost_Value& r) const;
    void init_TaxTerminalInfo(TTaxTerminalInfo& r) const;
    void init_LastOperationInfo(TLastOperationInfo& r) const;
    static void init_FDType(TNRA_FDType& r);
    static void init_FD_Info(TFD_Identification& r);
    static void init_HRD_TreeInfo(THRD_Tree& r);
    static void init_ObjectRecord(TObjectInfo& r);
    static void init_RCFD(TNRA_RCFD& r);
    static void init_RType(TNRA_OperationType& r);
    void init_NRA_CurrentValues();

private:
    static QString get_DelimitedField(QChar delimiter, uint8_t n, const QString& text);
    static bool parse_DateTimeText(QString& source, QDateTime& value);
    bool set_CommissioningDate(const QString& text);
    int rowModel() const;
    // fInput := input, fOutput emptied, the raw command sent.
    bool send(uint16_t command, const QString& input);
    void alert_LastError() const;
    bool tabFramedBound() const;
    void set_IMSI(const QString& imsi);

    TFiscalDevice& core() const;
    bool tabFramedModel() const;
    void set_AnswerError();
    bool fail(bool withErrMsg);
    bool save_ItemDefault(const QString& editText, int valueStart, int valueEnd, int32_t& field, bool writeFile);

    Tdm& dm_;
    std::unique_ptr<TFDMisc> misc_Component;
    bool mainWindowExists_ = false;
};
