#pragma once
// The field delimiters of a loader's exchanges: Send splits upload answers and ends
// a read-back block request, Recieve separates the fields of read-back requests
// and answers.
#include <QObject>
#include <QString>

class TFWL_Delimiters {
public:
    explicit TFWL_Delimiters(QObject* AOwner = nullptr) : FOwner(AOwner) { init(); }

    void init()
    {
        Send = QStringLiteral("\t");
        Recieve = QStringLiteral("\t");
    }
    void Assign(const TFWL_Delimiters& source)
    {
        Send = source.Send;
        Recieve = source.Recieve;
    }
    QObject* GetOwner() const { return FOwner; }

    QString Send;
    QString Recieve;

private:
    QObject* FOwner;
};
