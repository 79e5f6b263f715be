#pragma once
// The clients page of the X-series tool below its grid: the client table
// `fdmt_ClientInfo` and the place scan, writes and deletes of command 140, and the
// person responsible (variable `Seller`), with the progress and stop of long work.
#include "tools/common/TLongWork.h"
#include "tools/common/TToolReply.h"
#include "tools/cash_register/TRecordTable.h"

#include <QString>

#include <functional>
#include <vector>

class TKB32Device;

class TKB32Clients {
public:
    TKB32Clients(TKB32Device& device, TLongWork& work);

    TRecordTable& fdmt_ClientInfo() { return table_; }
    TLongWork& work() { return work_; }

    // The number of client places of the model: 100000 on KA-11C, 1000 on the others.
    // One rule for reading and for deleting all: the settings record's model (the model
    // the connection recognised).
    int clientPlaces() const;
    int fClientDB_Programmable = 0;
    int fClientDB_Programmed = 0;
    // The counter label of the long runs (the place being written or reached).
    std::function<void(const QString&)> counterText;

    // Reads all clients and, into mol, the person responsible; mol stays as it was
    // when that read does not take place or fails.
    void readClientInfo(QString& mol);
    // `error`, when given, gets the device's text of a refusal.
    bool SaveClient(int id, QString* error = nullptr);
    void SaveAllClientInfo();
    void saveSelectedClients(const std::vector<int>& rows);
    bool DeleteClient(int id);
    // Asks first; unless the answer is Yes nothing happens.
    void DellAllClients();
    void delSelectedClients(const std::vector<int>& rows);

    // The clients file (CSV) with every row; true when it was written.
    bool CreateCSV_clients(const QString& path);
    // Replaces the grid by the file's rows (this tool's layout or one of the two foreign
    // client lists); exceptions shown as their message.
    void importFromCsv_clients(const QString& path);

    // The write request of a row ("P" ...); empty with `problem` set when a text would shift the fields.
    QString writeText(int row, QString& problem) const;

    static const QString kDeletedText; // "Клиентите са изтрити"

private:
    int id(int row) const { return table_.value(row, QStringLiteral("ID")).toInt(); }
    void appendRecord(int n, const TToolReply& reply);
    // The rows of a write all checked before the first is sent (alerted when one may not go).
    bool rowsSound(const std::vector<int>& rows) const;
    static QString lostAt(int place, const TToolReply& reply);
    void deleteAllByPlaces();
    void reportFailures(int failures, int firstPlace, const QString& firstError, const QString& action);

    TKB32Device& device_;
    TLongWork& work_;
    TRecordTable table_;
};
