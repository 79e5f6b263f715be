/*
 * Checks field values before a write and words the refusal, an empty string meaning none.
 * toolFieldsRefusal() stops at the first field refused by toolFieldRefusal(), which tests the
 * characters in turn and then the length.
 */
#include "tools/common/TToolFields.h"

#include "support/TSingleByteCodePage.h"

namespace {

QString where(const TToolField& f)
{
    return f.row > 0 ? QStringLiteral("Полето \"%1\" (ред %2)").arg(f.caption).arg(f.row)
                     : QStringLiteral("Полето \"%1\"").arg(f.caption);
}

} // namespace

bool carriedBy1251(QChar c)
{
    static const TSingleByteCodePage* cp = TSingleByteCodePage::find(1251);
    const QString one(c);
    // A character the page lacks does not survive the way there and back, so it compares unequal.
    return cp->decode(cp->encode(one)) == one;
}

QString toolFieldRefusal(const TToolField& f, const QString& separators)
{
    for (QChar c : f.value) {
        if (separators.contains(c))
            return QStringLiteral("%1 не може да съдържа знака \"%2\"").arg(where(f), QString(c));
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("%1 не може да съдържа управляващ знак").arg(where(f));
        // A surrogate pair is quoted whole: the loop stops at its first half, so indexOf() finds
        // that one.
        if (c.isSurrogate() || !carriedBy1251(c))
            return QStringLiteral("%1 съдържа знак, който устройството не може да изпише: \"%2\"")
                .arg(where(f), c.isSurrogate() ? f.value.mid(f.value.indexOf(c), 2) : QString(c));
    }
    if (f.maxLength > 0 && f.value.size() > f.maxLength)
        return QStringLiteral("%1 може да съдържа най-много %2 знака").arg(where(f)).arg(f.maxLength);
    return {};
}

QString toolFieldsRefusal(std::span<const TToolField> fields, const QString& separators)
{
    for (const TToolField& f : fields) {
        QString refusal = toolFieldRefusal(f, separators);
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}
