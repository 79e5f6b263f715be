#pragma once
// Requests and answers of the TAB-framed devices: every field followed by TAB, the
// answer's first field the device's result code.
#include <QByteArray>
#include <QList>

namespace sim::tab {

// "0" TAB, then every value followed by TAB.
inline QByteArray success(const QList<QByteArray>& values = {})
{
    QByteArray a = "0\t";
    for (const QByteArray& v : values)
        a += v + '\t';
    return a;
}

inline QByteArray failure(int code)
{
    return QByteArray::number(code) + '\t';
}

// The request's fields: every field is followed by TAB, so the last piece is dropped.
inline QList<QByteArray> fieldsOf(const QByteArray& data)
{
    QList<QByteArray> f = data.split('\t');
    if (f.size() > 1)
        f.removeLast();
    return f;
}

inline QByteArray at(const QList<QByteArray>& f, int n)
{
    return n < f.size() ? f[n] : QByteArray();
}

} // namespace sim::tab
