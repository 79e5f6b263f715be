#pragma once
// The utility component: message boxes with one caption, special symbols in
// command input, answer splitting, code-page and hexadecimal conversions,
// checksums, COM-port listing, folder, process and log services, CSV and text
// routines, date and time stamps.
//
// Texts are QString; 8-bit texts of a code page ("AnsiString") are QByteArray.
// Folder texts end with "/" (the path delimiter here). The routines that depend
// on no state of the component are static, so they can be called without one.
#include "support/CommonMiscTypes.h"
#include "support/TComPortsUsage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <span>

// A process started by startNewProcess; it runs on its own, as a program
// started from the desktop does, until it ends or terminateProcess stops it.
struct TProcessInformation {
    qint64 processId = 0;
    qint64 startTicks = -1; // when it started, so that a later process of the same id is never taken for it
};

class TFDMisc : public QObject {
    Q_OBJECT
public:
    explicit TFDMisc(QObject* owner = nullptr);
    ~TFDMisc() override;

    // ---- Component (properties) ------------------------------------------------
    const QString& Version() const { return fVersion; }
    const QString& myMessagesCaption() const { return fMyCaption; }
    void set_myMessagesCaption(const QString& caption) { fMyCaption = caption; }
    const TWaitSleepForEvent& OnWaitSleepFor() const { return fOnWait; }
    void set_OnWaitSleepFor(TWaitSleepForEvent handler) { fOnWait = std::move(handler); }
    // Owner window of the message boxes; none: the application's window.
    void SetOwner_HWND(QObject* owner);
    QObject* ownerWindow() const;

    // The COM-port enumerator, owned (tests put one of their own here); the
    // combo box of the ports is filled in support/gui (TComPortsCombo).
    std::unique_ptr<TComPortsUsage> comPorts;

    // ---- Message boxes ---------------------------------------------------------
    // Each goes to MessageBoxes::show (support/MessageBoxes.h), so to the alerts
    // the program installed.
    // An empty messageCaption means myMessagesCaption.
    void myAlert(const QString& messageText, const QString& messageCaption, TMiscDialogTypes messageType) const;
    void myInformation(const QString& messageText, const QString& messageCaption, TMiscDialogTypes messageType) const;
    int myQuestion(const QString& messageText, const QString& messageCaption,
                   TMiscDialogTypes messageType) const; // idYes or idNo
    bool myQuestion_Boolean(const QString& messageText, const QString& messageCaption,
                            TMiscDialogTypes messageType) const;
    void show_MyAlert(const QString& target_Message) const;
    void show_MyInfo(const QString& target_Message) const;
    bool show_MyQuestion_Def_No(const QString& target_Message) const;
    bool show_MyQuestion_Def_Yes(const QString& target_Message) const;

    // ---- Special symbols and case selectors ------------------------------------
    // Expands [LF], [TAB], [CR], [NEW LINE], [LINE BREAK], the [1B..] escape
    // tokens and [\hh] bytes, then "\t", "\n", "\r" anywhere. An escape token
    // without its two-digit hexadecimal parameters stays as typed (no brackets),
    // and so does a "[" that no "]" follows.
    static QString prepare_InputForSpecialSymbols(const QString& targetText);
    // The character(s) one delimiter name stands for; other texts unchanged.
    static QString prepare_SpecialSymbol(const QString& targetText);
    static int StrToCase_FullMatch(const QString& Selector, const QStringList& CaseList);
    static int StrToCase_PosMatch(const QString& Selector, const QStringList& CaseList);

    // ---- Answers and fields ----------------------------------------------------
    // Splits at every character that is an entry of delimiterList; an empty
    // field between two delimiters is kept, a trailing empty one is not.
    static int fillAnswerList(const QString& sourceString, const QStringList& delimiterList, QStringList& targetList,
                              Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    // The same with the delimiters as an array; with none the source is the one field.
    static int fillAnswerList(const QString& sourceString, std::span<const QString> delimiterList,
                              QStringList& targetList);
    static QString get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                    bool delete_BeforeDelimiter);
    static QString get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                    bool delete_BeforeDelimiter, const QString& charactersForDelete);
    static QString get_Value_BetweenDelimiters(QString& source_String, bool delete_Delimiter,
                                               bool delete_DataAfterDelimiter, const QString& delimiter_Value1,
                                               const QString& delimiter_Value2);
    static bool it_IsDelimiter(const QString& targetText, const QStringList& delimiters);
    // With first_DelimiterIsEmpty a delimiter in front of the source is passed
    // over (the value runs from after it) and, when the value is removed, goes too.
    static QString get_FirstValue_AfterDelimiter(QString& source_String, bool first_DelimiterIsEmpty,
                                                 bool delete_Delimiter, bool delete_DataAfterDelimiter,
                                                 const QStringList& delimiters);
    static int get_Values_AfterDelimiters(const QString& source_String, bool first_DelimiterIsEmpty,
                                          const QStringList& delimiters, QStringList& values);
    // pcCenter pads each half to pad_Count / 2 and completes an odd count on the right.
    static QString padString(const QString& src_Value, const QString& pad_Value, int pad_Count, TPadCase pad_Case);

    // ---- Code pages, byte arrays, streams --------------------------------------
    // Whole texts are converted, zero characters included. Characters the code
    // page lacks become '?' (a letter whose accent it lacks: the bare letter).
    // A code page that is not a single-byte one gives
    // an empty result.
    static QString convert_AnsiString_ToWideString(const QByteArray& aStr,
                                                   quint32 codePage); // up to the first zero byte
    static QByteArray convert_String_ToAnsiString(const QString& sourceString, quint32 codePage);
    static QByteArray convert_WideString_ToAnsiString(const QString& wStr, quint32 codePage);
    static bool convert_AnsiString_ToPByteArray(const QByteArray& ansiSourceString, QByteArray& targetPByteArray,
                                                int& targetPBLength);
    static bool convert_String_ToPByteArray(const QString& sourceString, QByteArray& targetPByteArray,
                                            int& targetPBLength, quint16 codePage);
    static bool convert_WideString_ToPByteArray(const QString& sourceString, QByteArray& targetPByteArray,
                                                int& targetPBLength, quint16 codePage);
    static QByteArray convert_PByteArray_ToAnsiString(QByteArrayView sourcePByteArray, int pbyteArraySize);
    static QString convert_PByteArray_ToString(QByteArrayView sourcePByteArray, int pbyteArraySize, quint16 codePage);
    // The rest of the stream as hexadecimal digits, two per byte.
    static QByteArray convert_Stream_ToAnsiString(QIODevice& Stream, quint32 codePage);
    static QString convert_Stream_ToString(QIODevice& Stream, bool itisLowerCase);

    // ---- Hexadecimal -----------------------------------------------------------
    static QString byteToHex(quint8 B); // lower case, two digits
    static quint8 hexDigit(char c);
    static quint8 hexToByte(QAnyStringView S); // the first two characters
    // Raises EConvertError("No Hex-Number") for a character that is no hex digit;
    // S is left in upper case.
    static quint32 HexToLongWord(QByteArray& S);
    static quint32 HexToLongWord(QString& S);
    static void putByteToHEX(quint8 targetByte, QString& targetString); // "AB "

    // ---- Checksums and identifiers ---------------------------------------------
    // "$" and eight upper-case digits; EInOutError when the file cannot be read.
    static QString GetCRC32(const QString& fileName);
    static QString crc32_LowerCase(const QString& fileName);
    static QString crc32_UpperCase(const QString& fileName);
    // 32 upper-case digits; EInOutError when the file cannot be opened.
    static QString md5File(const QString& fileName);
    enum TSeekOrigin { soBeginning, soCurrent, soEnd };
    static QString md5Bytes(QIODevice* fs, qint64 Offset, TSeekOrigin Origin);
    // Of the text's UTF-8 bytes.
    static QString md5_LowerCase(const QString& targetString);
    static QString md5_UpperCase(const QString& targetString);
    static QString get_UnicByMD5();
    static QString get_UnicByMD5(quint32 sleep_MaxValue);
    static QString get_UnicByMD5_UP(bool toRandomize, quint32 maxRandomValue);

    // ---- Version, processes, shell ---------------------------------------------
    // The program's version (of the build), "Major.Minor.Revision.Build".
    static QString get_AppVersionInfo(QString& Major, QString& Minor, QString& Revision, QString& Build);
    // "0.0.0.0" for a file without version information, empty for a missing file.
    static QString get_VersionInfo_ForFile(const QString& AFileName);
    static QString get_VersionInfo_ForFile(const QString& AFileName, int& AMajor, int& AMinor, int& ARelease,
                                           int& ABuild, QString& AFileDescription, QString& md5Sum);
    // Opens a document (operation "open" or empty) or starts a program with its
    // parameters as an argument list, never through a shell. A failure is shown
    // (Bulgarian or English) and gives False. With waiting, returns when the
    // started program has ended, keeping the window alive meanwhile.
    bool myShellExecute(QObject* targetHandle, const QString& targetOperation, const QString& targetFileName,
                        const QString& inputParameters, const QString& targetDir, int showType, bool bgErrorAnswer,
                        bool waitTheExecutoin) const;
    // The message of a shell result code; empty for a code without one.
    static QString get_ShellExecuteErrorText(int code, bool bgErrorAnswer);
    // Starts targetApplication with inputParameters split into arguments.
    static bool startNewProcess(const QString& targetApplication, const QString& inputParameters,
                                const QString& targetDir, TProcessInformation& processInfo);
    static bool terminateProcess(TProcessInformation& targetProcess);

    // ---- Folders and files -----------------------------------------------------
    // "./" for an empty or blank text, else the text with a trailing "/".
    static QString checkForPathDelimiter(const QString& targetPath);
    static bool force_ThisFolder(const QString& targetDir);
    bool set_LogFolder(const QString& targetFolder, const QString& specificSubFolder);
    bool set_PersonalFolder(const QString& targetFolder, const QString& specificSubFolder);
    bool set_SettingsFolder(const QString& targetFolder, const QString& specificSubFolder);
    const QString& logFolder() const { return fLogFolder; }
    const QString& personalFolder() const { return fPersonalFolder; }
    const QString& settingsFolder() const { return fSettingsFolder; }
    // Deletes the entries of Directory matching FileMask (files only unless
    // DeleteSubDirs). Refuses (False) an empty or relative Directory and a mask
    // that names a path.
    static bool delete_FilesFromDir(const QString& Directory, const QString& FileMask, bool DeleteSubDirs,
                                    bool SilentOperation);
    // Copies every matching file of source and its sub-folders into destination
    // (flat, overwriting); EInOutError on failure.
    static void copy_AllFromTo(const QString& sourcePath, const QString& destinationPath, const QString& FileMask);

    // ---- Dated text log ----------------------------------------------------------
    bool set_LogFile();
    QString get_LogFile() const;
    const QString& logFile() const { return fLogFile; }
    void log_Text(const QString& targetText) const;
    // EInOutError when the folder or file cannot be written.
    static void log_TextToFolder(const QString& targetFolder, const QString& targetFileName, const QString& targetText);

    // ---- Waiting, network state ------------------------------------------------
    static bool connected_ToInternet();
    // Waits in steps of 100 ms, keeping the window alive; fires OnWaitSleepFor every second.
    void sleep_ForMSec(quint32 targetMsec);
    // One waiting step of `ms` milliseconds; tests replace it to wait no time.
    void set_SleepStep(std::function<void(int ms)> step) { fSleepStep = std::move(step); }

    // ---- CSV -------------------------------------------------------------------
    // One field: quoted, leading blanks dropped, embedded quotes doubled, ";" after it.
    static QString csv_This(const QString& inputValue);
    static int check_For_CSVStandart(const QString& tmpSource, int len); // 0 or -10529
    // The next field: a quoted field is read whole (";" inside it, "" as one quote).
    static QString get_CSV_Value(QString& sourceString, bool deleteSource);
    // 0, -1, -10529 (not a row), -10530 (a header row)
    static int fill_CSV_ToList(const QString& sourceString, bool check_ForHeader, const QString& first_HeaderValue,
                               const QString& alt_HeaderValue, QStringList& targetList);
    static int fill_CSV_ToList(const QString& sourceString, QStringList& targetList);

    // ---- Text edits, character classes ----------------------------------------------
    static bool remove_SubString(const QString& subString, QString& Value);
    static bool remove_NotDigitSymbols(QString& Value);
    static QString replace_Symbol(const QString& inputValue, QChar target_Symbol, QChar replace_Symbol);
    static bool replace_Symbol(QChar target_Symbol, QChar replace_Symbol, QString& Value);
    static bool set_DotPosition(QString& target_Value, int target_DigitsCount);
    static bool check_ForDot(const QString& target_Value);
    static bool check_ForDotPosition(const QString& target_Value, int target_DigitsCount);
    static bool check_For_DigitSymbols(const QString& target);
    static bool check_For_LowerSymbols(const QString& target);
    static bool check_For_UpperSymbols(const QString& target);
    static bool check_For_SpecialSymbols(const QString& target);
    static bool check_All_SymbolsAreDigits(const QString& target);
    static TPasswordScore check_PasswordStrength(const QString& password);
    static void setBitIntoInt(int index, int targetBitValue, int& targetValue);

    // ---- Date and time (local wall-clock values) ----------------------------------------
    static TDSTPeriod askWindowsForDST();
    static TDSTPeriod askWindowsForDST(const QTimeZone& zone, const QDateTime& now); // for a given zone and moment
    static bool itIs_SummerDT();
    static bool itIs_SummerDTFor(const QDateTime& targetDT);
    static QString Date_ToLogHeader(const QDateTime& DT); // 2021.03.07
    static QString Time_ToLogHeader(const QDateTime& DT); // 14:05:09:7
    static QString DateAndTimeToFilename(); // 2021_03_07_14_05_09_123
    static QString DateAndTimeToFilename(const QDateTime& DT);
    static QString get_YearFor_FName();
    static QString get_MonthFor_FName();
    static QString get_DayFor_FName();
    static QString get_HourFor_FName();
    static QString get_MinFor_FName();
    static QString get_SecFor_FName();
    static bool set_LocalShits(QChar tDateSeparator, QChar tTimeSeparator, QChar tDecimalSeparator,
                               const QString& tShortDateFormat, const QString& tShortTimeFormat,
                               const QString& tLongDateFormat, const QString& tLongTimeFormat);

private:
    QString captionOr(const QString& messageCaption) const;
    bool storeFolder(const QString& targetFolder, const QString& specificSubFolder, QString& field);

    QString fVersion;
    QString fMyCaption;
    QPointer<QObject> fOwnerHWND;
    QString fPersonalFolder;
    QString fSettingsFolder;
    QString fLogFolder;
    QString fLogFile;
    QString fApplicationFolder;
    TWaitSleepForEvent fOnWait;
    std::function<void(int ms)> fSleepStep;
};
