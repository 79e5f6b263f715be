#pragma once
// What every page of the fiscal-printer tool shares: the data modules, the message
// sink, the controls' values, the tool's own fields and the few things the window
// above the logic does for it.
#include "tools/common/TToolSession.h"

// The fiscalisation, report, journal, department and invoice pages.
#include "tools/fiscal_printer/TQuillonContractsData.h"
#include "tools/fiscal_printer/TQuillonDepartmentData.h"
#include "tools/fiscal_printer/TQuillonFiscalizationData.h"
#include "tools/fiscal_printer/TQuillonInvoicesData.h"
#include "tools/fiscal_printer/TQuillonItemReportsData.h"
#include "tools/fiscal_printer/TQuillonJournalInfoData.h"
#include "tools/fiscal_printer/TQuillonJournalPrintData.h"
#include "tools/fiscal_printer/TQuillonJournalReadData.h"
#include "tools/fiscal_printer/TQuillonMemoryReportsData.h"

#include "tools/fiscal_printer/TQuillonCashData.h"
#include "tools/fiscal_printer/TQuillonClisheData.h"
#include "tools/fiscal_printer/TQuillonDailyReportsData.h"
#include "tools/fiscal_printer/TQuillonNetworkData.h"
#include "tools/fiscal_printer/TQuillonOperatorData.h"
#include "tools/fiscal_printer/TQuillonPanicData.h"
#include "tools/fiscal_printer/TQuillonPaymentsData.h"
#include "tools/fiscal_printer/TQuillonRemoteData.h"
#include "tools/fiscal_printer/TQuillonSwitchesData.h"
// The tax rates, print options, automatic Z-report and logo pages.
#include "tools/fiscal_printer/TQuillonAutoZData.h"
#include "tools/fiscal_printer/TQuillonLogoData.h"
#include "tools/fiscal_printer/TQuillonPrintOptionsData.h"
#include "tools/fiscal_printer/TQuillonTaxRatesData.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

class Tdm;
class Tsdm;
class TLongWork;
class TToolMessages;
class TQuillonLogic;

enum TAppCase { ac_Plugin = 1 };

// The tool's fields that outlive one operation.
struct TQuillonState {
    bool autoRefresh_ClicheTab = false;
    bool autoRefresh_VATTab = false;
    bool autoRefresh_FiscalTab = false;
    bool autoRefresh_ParamsTab = false;
    TAppCase AppCase = ac_Plugin;
    bool pageListCahnged = false;
    int fRemoteCounter = 0;
    int fRemote_NextSessionSec = 0;
    QString cDecimals; // "0" or "2" once the tax rates were read or written
    int Stinki = 100; // amount divisor: 100, or 1 with no decimals
    QString Closure, FM_Total, TotA, TotB, TotC, TotD, TotE, TotF, TotG, TotH; // last daily report
    QString fLast_LogoFile;
    QString fullSwitches; // switch string of the last reading; empty after a failed one
};

// What the window does for the logic. Every hook may be empty (headless tests).
struct TQuillonHost {
    // Shows the values now and lets the window paint (between two exchanges).
    std::function<void()> repaint;
    // refresh_PRINTER of the form.
    std::function<void(bool f5pressed)> refresh_PRINTER;
    // The main window's speed list selects this speed.
    std::function<void(int speed)> selectWindowSpeed;
    // The main window's connect action; it may free the tool.
    std::function<void()> connectAction;
    // False once the window has freed (or dropped) the tool.
    std::function<bool()> toolAlive;
    // The main window's remote-service flag.
    std::function<void(bool on)> setRemoteServiceTimer;
};

// An operation whose link failed (not open, lost, silent): it sends nothing more and
// says so once, naming the command where it stopped.
struct TQuillonLinkStop {
    bool stopped = false;
    bool alerted = false;
    uint16_t command = 0;
    TToolReply reply;
};

struct TQuillonContext {
    // `runner`: the tool's, which the exchanges give the window its turns through.
    TQuillonContext(Tdm& d, Tsdm& s, TToolMessages& m, TLongWork& w, TToolRunner* runner = nullptr);
    ~TQuillonContext();
    TQuillonContext(const TQuillonContext&) = delete;
    TQuillonContext& operator=(const TQuillonContext&) = delete;

    Tdm& dm;
    Tsdm& sdm;
    TToolMessages& messages;
    TLongWork& work; // the long work's progress, stop and the one pump
    TToolSession session; // every exchange of the tool
    TQuillonClisheData clishe; // the header page
    TQuillonCashData cash; // the cash in and out page
    TQuillonNetworkData network; // the TCP/IP page
    TQuillonPaymentsData payments; // the additional payments page
    TQuillonOperatorData operatorData; // the operators page
    TQuillonSwitchesData switches; // the switches page
    TQuillonDailyReportsData daily; // the day's end page
    TQuillonRemoteData remote; // the remote-service page
    TQuillonPanicData panic; // the emergency page
    // The tax rates, print options, automatic Z-report and logo pages.
    TQuillonTaxRatesData taxRates; // jvpg_02_Vats
    TQuillonPrintOptionsData printOptions; // jvpg_03_Params
    TQuillonAutoZData autoZ; // jvpg_12_AutoZReports
    TQuillonLogoData logo; // jvpg_04_Logo
    TQuillonState state;
    TQuillonHost host;
    // The fiscalisation, report, journal, department and invoice pages.
    TQuillonFiscalizationData fiscalization; // jvpg_05_Fiscalization
    TQuillonContractsData contracts; // jvpg_08_Otcheti_01
    TQuillonMemoryReportsData memoryReports; // jvpg_08_Otcheti_02
    TQuillonItemReportsData itemReports; // jvpg_08_Otcheti_03
    TQuillonJournalInfoData journalInfo; // jvpg_09_KLEN_01
    TQuillonJournalPrintData journalPrint; // jvpg_09_KLEN_02
    TQuillonJournalReadData journalRead; // jvpg_09_KLEN_03
    TQuillonDepartmentData department; // jvpg_10_Other_01_Departments
    TQuillonInvoicesData invoices; // jvpg_10_Other_02_Invoices

    // A new operation starts: a link failure of an earlier one does not stop it.
    void beginOperation() { link = {}; }
    TQuillonLinkStop link;

    // The one logic object of each page logic class, made on first use
    // (defined in TQuillonLogic.h).
    template <class L>
    L& logic();

private:
    std::unordered_map<std::type_index, std::unique_ptr<TQuillonLogic>> logics_;
};
