#pragma once
// The program-wide date, time and number formats. Formats use the classic
// specifiers, compared ignoring case: d dd m mm yy yyyy h hh n nn s ss z zzz,
// "m"/"mm" right after an hour part meaning minutes, "/" the date separator,
// ":" the time separator, ddddd the short date, t the short and tt the long
// time, c the short date with the long time; text in '...' or "..." is copied.
// One thread (the GUI thread) formats dates, so the settings are not locked.
#include <QChar>
#include <QDateTime>
#include <QString>

struct TFormatSettings {
    QChar DateSeparator = '.';
    QChar TimeSeparator = ':';
    QChar DecimalSeparator = '.';
    QString ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    QString LongDateFormat = QStringLiteral("dd.mm.yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:mm:ss");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");

    bool operator==(const TFormatSettings&) const = default;

    // The settings in force for the whole program; TProgramFormats puts them in force.
    static const TFormatSettings& global();

    // `dt` written with `format` under these settings.
    QString FormatDateTime(const QString& format, const QDateTime& dt) const;
    // The short date, a blank and the long time; the time is left out at midnight.
    QString DateTimeToStr(const QDateTime& dt) const;
    QString DateToStr(const QDateTime& dt) const { return FormatDateTime(ShortDateFormat, dt); }
    QString TimeToStr(const QDateTime& dt) const { return FormatDateTime(LongTimeFormat, dt); }

private:
    friend class TProgramFormats;
    friend class TFormatSettingsGuard;
    static TFormatSettings& inForce();
};

// Puts back the global settings it found when it goes out of scope, so that a
// routine that changes them for a while restores them also on an exception.
class TFormatSettingsGuard {
public:
    TFormatSettingsGuard() : saved_(TFormatSettings::global()) { }
    ~TFormatSettingsGuard() { TFormatSettings::inForce() = saved_; }
    TFormatSettingsGuard(const TFormatSettingsGuard&) = delete;
    TFormatSettingsGuard& operator=(const TFormatSettingsGuard&) = delete;

private:
    TFormatSettings saved_;
};
