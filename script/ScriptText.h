#pragma once
// Text helpers of the script engine: rows lose their leading blanks and control
// characters (code 32 and below) before they are parsed.
#include <QString>
#include <QStringList>

namespace script {

inline bool isBlankChar(QChar c)
{
    return c.unicode() <= 32;
}

inline QString trimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlankChar(s[i]))
        ++i;
    return i == 0 ? s : s.mid(i);
}

inline QString trimBoth(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && isBlankChar(s[from]))
        ++from;
    while (to > from && isBlankChar(s[to - 1]))
        --to;
    return from == 0 && to == s.size() ? s : s.mid(from, to - from);
}

// One row per line; CR LF, LF and CR all end a line, and a line break at the
// very end opens no further row.
inline QStringList splitRows(const QString& text)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        rows.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        rows.append(text.mid(start));
    return rows;
}

// The tokens of a statement: the text before the next ":" each time, the ":"
// consumed with it; what remains is the last operand, taken whole.
class TRowTokens {
public:
    explicit TRowTokens(const QString& text) : rest_(text) { }
    bool next(QString& token)
    {
        const qsizetype colon = rest_.indexOf(u':');
        if (colon < 0)
            return false;
        token = rest_.left(colon);
        rest_.remove(0, colon + 1);
        return true;
    }
    bool skip(int count)
    {
        QString token;
        for (int i = 0; i < count; ++i) {
            if (!next(token))
                return false;
        }
        return true;
    }
    const QString& rest() const { return rest_; }

private:
    QString rest_;
};

} // namespace script
