#pragma once
// The settings, report, journal, fiscalisation, cash and logo pages of the X-series
// tool wired to their logic: each handler copies its page's controls into the page's
// values, runs the logic and shows what came back; the refresh reads the pages through
// the readers registered here.
#include "tools/cash_register/kb32/TKB32Cliche.h"
#include "tools/cash_register/kb32/TKB32Comms.h"
#include "tools/cash_register/kb32/TKB32Lists.h"
#include "tools/cash_register/kb32/TKB32Logo.h"
#include "tools/cash_register/kb32/TKB32Params.h"
#include "tools/cash_register/kb32/TKB32Reports.h"
#include "tools/cash_register/kb32/TKB32Singles.h"

#include <QObject>

class QWidget;
class TfmKB32;

class TKB32SettingsPages : public QObject {
    Q_OBJECT
public:
    TKB32SettingsPages(TfmKB32& tool, TLongWork& work);

    // At show time: the model decides the receipt-format and communication variables.
    void formShow(int model);

    // The readers the refresh runs (and the read buttons).
    void readCliche();
    void readVATs();
    void readBONFormat();
    void readParamsTab();
    void readServiceTab();
    void readCommunications();
    void readPPad();
    void readMeasures();
    void readOperator();
    void readPayments();
    void readDepartment();
    void readKeys();
    void readStockGrps();
    void readCorrections();
    void readCurrency();
    void readInvoice();
    void readFiscTab();

    // A file name the next save or open dialog gives instead of asking (tests).
    QString nextFileName;

private:
    template <typename T>
    T* get(const char* name) const;
    void onClick(const char* button, std::function<void()> handler);
    QString fileToSave(const QString& filter);
    QString fileToOpen(const QString& filter);

    void wireCliche();
    void wireFormat();
    void wireParams();
    void wireComms();
    void wireLists();
    void wireSingles();
    void wireReports();
    void wireJournal();

    TKB32ClicheValues clicheValues() const;
    void showCliche(const TKB32ClicheValues& v);
    TKB32FormatValues formatValues() const;
    TKB32CommsValues commsValues() const;
    TKB32PinPadValues pinPadValues() const;

    TfmKB32& tool_;
    TKB32Cliche cliche_;
    TKB32Params params_;
    TKB32Comms comms_;
    TKB32Lists lists_;
    TKB32Singles singles_;
    TKB32Reports reports_;
    TKB32Logo logo_;
    std::vector<TKB32OperatorRow> operators_;
};
