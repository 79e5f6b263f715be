#pragma once
// The clients page of the comma-framed cash-register tool below its form: the
// client records of command 140 (up to 1080) and the person responsible (МОЛ),
// read, written and deleted all at once or for the selected grid rows.
#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/ka21/TKA21Numbers.h"

#include <QString>

#include <vector>

struct TToolReply;

struct TKA21Context;

class TKA21Clients {
public:
    static constexpr int kRowLimit = 1080;
    static constexpr uint16_t kCommand = ka21cmd::kClient;
    enum Action { Write = 2, Delete = 4 };

    explicit TKA21Clients(TKA21Context& context);
    // The columns of the table, in table order.
    static std::vector<TFieldDef> fields();

    TRecordTable& table() { return table_; }
    // edMOL, as the last reading left it.
    QString edMOL;
    bool molRead = false; // the last reading got the МОЛ (else a typed one stays)
    static QStringList kindPickList();

    // The menu's two entries as the page runs them; exceptions reported under the
    // handler's name.
    void mniAllClients(Action action); // "Range1Click"
    void mniSelectedClients(Action action, const std::vector<int>& rows); // "mniSelectedItemsClick"

    void readClientInfo();
    bool SaveClient(int row);
    // Every field of these rows may be sent; else TRecordError naming the field and row.
    void checkRows(const std::vector<int>& rows) const;
    // The exchange got no answer for the link: an alert naming where the reading stopped, true.
    // `read`: the clients this reading has put into the grid.
    bool linkLost(const TToolReply& reply, int read);
    void SaveAllClientInfo();
    void saveSelectedClients(const std::vector<int>& rows);
    bool DeleteClient(const QString& EIK);
    void DellAllClients();
    void delSelectedClients(const std::vector<int>& rows);

    // The clients file with every row; exceptions reported as "CreateCSV_clients".
    bool CreateCSV_clients(const QString& path);
    // Replaces the grid by the file's rows; exceptions reported as "importFromCsv_clients".
    void importFromCsv_clients(const QString& path);

private:
    void appendRecord(QString record);

    TKA21Context& c_;
    TRecordTable& table_; // the context's
};
