#include "shell/TLogOptions.h"

QString TLogOptions::addBrackets(const QString& value) const
{
    switch (bracketsType) {
    case bt_QuareBrackets:
        return u'[' + value + u']';
    case bt_Braces:
        return u'{' + value + u'}';
    case bt_Brackets:
        return u'(' + value + u')';
    case bt_Qrackets:
        return u'"' + value + u'"';
    }
    return value;
}
