#pragma once
// The fields of a write, checked all before anything is sent: a field may not hold a
// separator of its command's form, a control character or a character the device's
// code page (1251) cannot carry, nor be longer than the field holds. A refusal names
// the field (and its row, for a grid or a multi-line text).
#include <QString>

#include <span>

struct TToolField {
    QString caption; // the name the user knows the field by
    QString value;
    int maxLength = 0; // 0: any length
    int row = 0; // the row (from 1) of a grid or a text's line; 0: none
};

// The refusal of one field, empty when it may be sent.
QString toolFieldRefusal(const TToolField& field, const QString& separators);
// The refusal of the first field that may not be sent, empty when all may.
QString toolFieldsRefusal(std::span<const TToolField> fields, const QString& separators);
// True when code page 1251 carries the character as it is (not as "?").
bool carriedBy1251(QChar c);
