#pragma once
// A single-byte Windows code page (1250, 1251, 1252, ...) as two lookup tables,
// built once, byte by byte, from the platform's converter (corrected to the
// Windows tables where the converter differs from them). Bytes the code page leaves undefined stand
// for the control characters of the same value, as on Windows, so that they
// survive a round trip.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

class TSingleByteCodePage {
public:
    // The table of a code-page number, or nullptr for a number that is not a
    // single-byte code page known here (UTF-8 among them). 0 is the system's
    // ANSI code page (1251, that of the devices' market), 1 its OEM one (866).
    static const TSingleByteCodePage* find(quint32 codePage);
    // Every code page find knows (not 0 and 1), in ascending order.
    static std::vector<quint32> numbers();

    quint32 number() const { return number_; }

    // Every byte, the zero byte too, becomes one character.
    QString decode(QByteArrayView bytes) const;
    // Every character, the zero character too, becomes one byte: decomposed
    // letters are composed first, a letter whose accents the code page lacks
    // becomes its base letter, a lone accent is dropped and any other character
    // the code page lacks becomes '?'.
    QByteArray encode(QStringView text) const;

    QChar toChar(quint8 byte) const { return QChar(toUnicode_[byte]); }
    // The character has a byte of its own in the code page.
    bool holds(char16_t c) const { return byteOf(c) >= 0; }

private:
    TSingleByteCodePage(quint32 number, const char* converterName);
    bool valid() const { return valid_; }
    bool encodeDirect(QStringView text, QByteArray& out) const;
    void encodeChar(char16_t c, QByteArray& out) const;
    bool encodeBaseLetter(char16_t c, QByteArray& out) const;

    quint32 number_;
    bool valid_ = false;
    std::array<char16_t, 256> toUnicode_{};
    std::vector<qint16> fromUnicode_; // byte of every UTF-16 unit; -1 where none
    qint16 byteOf(char16_t c) const { return fromUnicode_[c]; }
};
