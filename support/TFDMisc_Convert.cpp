// Code pages, byte arrays, streams, hexadecimal digits, checksums and identifiers.
#include "support/TFDMisc.h"

#include "support/MiscExceptions.h"
#include "support/TSingleByteCodePage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <zlib.h>

namespace {

constexpr char lowerDigits[] = "0123456789abcdef";
constexpr char upperDigits[] = "0123456789ABCDEF";
constexpr qint64 crcBlockSize = 256;
constexpr quint32 defaultUnicSleepMax = 100;
constexpr quint32 defaultRandomMax = 100000;

QByteArray encodeText(const QString& text, quint32 codePage)
{
    const TSingleByteCodePage* page = TSingleByteCodePage::find(codePage);
    if (text.isEmpty() || page == nullptr)
        return {};
    return page->encode(text);
}

QString hexOfStream(QIODevice& stream, const char* digits)
{
    const QByteArray rest = stream.readAll();
    QString text(rest.size() * 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : rest) {
        const auto b = static_cast<quint8>(c);
        *out++ = QLatin1Char(digits[b >> 4]);
        *out++ = QLatin1Char(digits[b & 0x0F]);
    }
    return text;
}

char ansiOf(QChar c)
{
    return c.toLatin1();
}
char ansiOf(QLatin1Char c)
{
    return c.toLatin1();
}
char ansiOf(char c)
{
    return c;
}

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

quint32 hexValueOf(const QByteArray& upper)
{
    quint32 value = 0;
    for (char c : upper) {
        if (!isUpperHexDigit(c))
            throw EConvertError(QStringLiteral("No Hex-Number"));
        value = value * 16 + TFDMisc::hexDigit(c);
    }
    return value;
}

QString md5Hex(const QByteArray& data, bool upper)
{
    const QByteArray hex = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
    return QString::fromLatin1(upper ? hex.toUpper() : hex);
}

quint32 crc32OfFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    uLong crc = crc32(0L, Z_NULL, 0);
    char block[crcBlockSize];
    for (;;) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(); // a large file must not freeze the window
        const qint64 got = file.read(block, crcBlockSize);
        if (got < 0)
            throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block), static_cast<uInt>(got));
        if (got < crcBlockSize)
            break;
    }
    return static_cast<quint32>(crc);
}

QString crcHex(quint32 crc)
{
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

// The tick count and every part of the current moment in decimal, joined.
QString momentText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    QElapsedTimer ticks;
    ticks.start();
    QString text = QString::number(ticks.msecsSinceReference());
    for (int part : {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()})
        text += QString::number(part);
    return text;
}

} // namespace

QString TFDMisc::convert_AnsiString_ToWideString(const QByteArray& aStr, quint32 codePage)
{
    const TSingleByteCodePage* page = TSingleByteCodePage::find(codePage);
    if (aStr.isEmpty() || page == nullptr)
        return {};
    const qsizetype zero = aStr.indexOf('\0');
    return page->decode(QByteArrayView(aStr).first(zero < 0 ? aStr.size() : zero));
}

QByteArray TFDMisc::convert_String_ToAnsiString(const QString& sourceString, quint32 codePage)
{
    return encodeText(sourceString, codePage);
}

QByteArray TFDMisc::convert_WideString_ToAnsiString(const QString& wStr, quint32 codePage)
{
    return encodeText(wStr, codePage);
}

bool TFDMisc::convert_AnsiString_ToPByteArray(const QByteArray& ansiSourceString, QByteArray& targetPByteArray,
                                              int& targetPBLength)
{
    targetPByteArray = ansiSourceString;
    targetPBLength = static_cast<int>(ansiSourceString.size());
    return true;
}

bool TFDMisc::convert_String_ToPByteArray(const QString& sourceString, QByteArray& targetPByteArray,
                                          int& targetPBLength, quint16 codePage)
{
    if (!sourceString.isEmpty() && TSingleByteCodePage::find(codePage) == nullptr)
        return false; // a text that cannot be converted is no success
    return convert_AnsiString_ToPByteArray(encodeText(sourceString, codePage), targetPByteArray, targetPBLength);
}

bool TFDMisc::convert_WideString_ToPByteArray(const QString& sourceString, QByteArray& targetPByteArray,
                                              int& targetPBLength, quint16 codePage)
{
    return convert_String_ToPByteArray(sourceString, targetPByteArray, targetPBLength, codePage);
}

QByteArray TFDMisc::convert_PByteArray_ToAnsiString(QByteArrayView sourcePByteArray, int pbyteArraySize)
{
    if (pbyteArraySize <= 0)
        return {};
    return sourcePByteArray.first(std::min<qsizetype>(pbyteArraySize, sourcePByteArray.size())).toByteArray();
}

QString TFDMisc::convert_PByteArray_ToString(QByteArrayView sourcePByteArray, int pbyteArraySize, quint16 codePage)
{
    const TSingleByteCodePage* page = TSingleByteCodePage::find(codePage);
    if (pbyteArraySize <= 0 || page == nullptr)
        return {};
    return page->decode(sourcePByteArray.first(std::min<qsizetype>(pbyteArraySize, sourcePByteArray.size())));
}

QByteArray TFDMisc::convert_Stream_ToAnsiString(QIODevice& Stream, quint32 codePage)
{
    return encodeText(hexOfStream(Stream, upperDigits), codePage);
}

QString TFDMisc::convert_Stream_ToString(QIODevice& Stream, bool itisLowerCase)
{
    return hexOfStream(Stream, itisLowerCase ? lowerDigits : upperDigits);
}

QString TFDMisc::byteToHex(quint8 B)
{
    const QChar digits[2] = {QLatin1Char(lowerDigits[B >> 4]), QLatin1Char(lowerDigits[B & 0x0F])};
    return QString(digits, 2);
}

quint8 TFDMisc::hexDigit(char c)
{
    const auto u = static_cast<quint8>(c);
    if (c >= '0' && c <= '9')
        return static_cast<quint8>(u - '0');
    if (c >= 'a' && c <= 'z')
        return static_cast<quint8>(u - 87);
    return static_cast<quint8>(u - 55);
}

quint8 TFDMisc::hexToByte(QAnyStringView S)
{
    // a missing second digit counts as 0
    return S.visit([](auto s) -> quint8 {
        const quint8 high = s.size() > 0 ? hexDigit(ansiOf(s[0])) : 0;
        const quint8 low = s.size() > 1 ? hexDigit(ansiOf(s[1])) : 0;
        return static_cast<quint8>(high * 16 + low);
    });
}

quint32 TFDMisc::HexToLongWord(QByteArray& S)
{
    S = S.toUpper();
    return hexValueOf(S);
}

quint32 TFDMisc::HexToLongWord(QString& S)
{
    S = S.toUpper();
    return hexValueOf(S.toLatin1());
}

void TFDMisc::putByteToHEX(quint8 targetByte, QString& targetString)
{
    targetString += QLatin1Char(upperDigits[targetByte >> 4]);
    targetString += QLatin1Char(upperDigits[targetByte & 0x0F]);
    targetString += QLatin1Char(' ');
}

QString TFDMisc::GetCRC32(const QString& fileName)
{
    return QLatin1Char('$') + crcHex(crc32OfFile(fileName));
}

QString TFDMisc::crc32_LowerCase(const QString& fileName)
{
    return crcHex(crc32OfFile(fileName)).toLower();
}

QString TFDMisc::crc32_UpperCase(const QString& fileName)
{
    return crcHex(crc32OfFile(fileName));
}

QString TFDMisc::md5File(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString TFDMisc::md5Bytes(QIODevice* fs, qint64 Offset, TSeekOrigin Origin)
{
    if (fs == nullptr || !fs->isReadable())
        return {};
    const qint64 base = Origin == soBeginning ? 0 : Origin == soCurrent ? fs->pos() : fs->size();
    if (!fs->seek(base + Offset))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(fs))
        return {};
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString TFDMisc::md5_LowerCase(const QString& targetString)
{
    return md5Hex(targetString.toUtf8(), false);
}

QString TFDMisc::md5_UpperCase(const QString& targetString)
{
    return md5Hex(targetString.toUtf8(), true);
}

QString TFDMisc::get_UnicByMD5()
{
    return get_UnicByMD5(defaultUnicSleepMax);
}

QString TFDMisc::get_UnicByMD5(quint32 sleep_MaxValue)
{
    if (sleep_MaxValue > 0)
        QThread::msleep(QRandomGenerator::global()->bounded(sleep_MaxValue));
    return md5Hex(momentText().toLatin1(), true);
}

QString TFDMisc::get_UnicByMD5_UP(bool /*toRandomize*/, quint32 maxRandomValue)
{
    // the generator is seeded by the system once; re-seeding adds nothing
    const quint32 r = QRandomGenerator::global()->bounded(maxRandomValue == 0 ? defaultRandomMax : maxRandomValue);
    return md5Hex((momentText() + QString::number(r)).toLatin1(), true);
}
