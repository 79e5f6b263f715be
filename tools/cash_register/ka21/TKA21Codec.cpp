#include "tools/cash_register/ka21/TKA21Codec.h"

namespace ka21codec {

namespace {

QString head(char16_t mark, int table, qint64 row)
{
    return QChar(mark) + QString::number(table) + kTableSeparator + QString::number(row) + kTableSeparator;
}

QString withFields(QString text, const QStringList& fields)
{
    for (const QString& f : fields)
        text += f + kTableSeparator;
    return text;
}

} // namespace

QString readForm(int table, qint64 row, const QStringList& extra)
{
    return withFields(head(kReadMark, table, row), extra);
}

QString findNextForm(int table, qint64 row)
{
    return head(kFindNextMark, table, row);
}

QString writeForm(int table, qint64 row, const QStringList& fields)
{
    return withFields(head(kWriteMark, table, row), fields);
}

bool isTableError(const QString& answer)
{
    return answer.startsWith(u'E');
}

int tableErrorDigit(const QString& answer)
{
    if (answer.isEmpty())
        return -1;
    const QChar last = answer.back();
    return last >= u'0' && last <= u'9' ? last.unicode() - u'0' : -1;
}

bool readAccepted(const QString& answer)
{
    return !answer.isEmpty() && !isTableError(answer);
}

bool writeAccepted(const QString& answer)
{
    return !answer.isEmpty() && !isTableError(answer);
}

} // namespace ka21codec
