#pragma once
// The device core: the one object through which the program talks to a fiscal
// device. It owns the bound description `dd`, the serial and TCP/IP links with their
// traffic monitors and the UnifiedPOS table, holds the wire state, and runs every
// framed exchange through customCommand.
#include "core/CoreTypes.h"
#include "core/FDEvents.h"
#include "core/TExchange.h"
#include "core/TFreeNotification.h"
#include "core/links/TLinkHost.h"
#include "core/links/TSniffer.h"
#include "core/wire/TAnswerReader.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TFDMisc;
class TErrContainer;
class TDeviceDependent;
class TROPOS;
class TConnector;
class TRS232Connector;
class TTCPIPConnector;
class TCommandsItem;

// The links reach the core through TLinkHost alone.
class TFiscalDevice : public TLinkHost {
public:
    TFiscalDevice();
    ~TFiscalDevice();
    TFiscalDevice(const TFiscalDevice&) = delete;
    TFiscalDevice& operator=(const TFiscalDevice&) = delete;

    // Components shared with the data module (not owned).
    TFDMisc* Misc() const { return fMisc; }
    // The core forgets the utility component when it is destroyed first.
    void set_Misc(TFDMisc* value);
    TErrContainer* errContainer() const { return fErrContainer; }
    void set_errContainer(TErrContainer* value) { fErrContainer = value; }

    // Owned parts. Writing a link copies the settings of the given one (Assign);
    // writing dd or OPOS hands the new object to the core, which frees the old one.
    TRS232Connector& RS232() { return *fRS232; }
    const TRS232Connector& RS232() const { return *fRS232; }
    void set_RS232(const TRS232Connector& settings);
    TTCPIPConnector& TCPIP() { return *fTCPIP; }
    const TTCPIPConnector& TCPIP() const { return *fTCPIP; }
    void set_TCPIP(const TTCPIPConnector& settings);
    TDeviceDependent& dd() { return *fDD; }
    const TDeviceDependent& dd() const { return *fDD; }
    bool set_dd(std::unique_ptr<TDeviceDependent> value);
    TROPOS& OPOS() { return *fOPOS; }
    const TROPOS& OPOS() const { return *fOPOS; }
    bool set_OPOS(std::unique_ptr<TROPOS> value);

    QString VersionS() const { return fVersionS; }
    int VersionI() const { return fVersionI; }
    TCommunicationType CommunicationType() const { return fCommunicationType; }
    void set_CommunicationType(TCommunicationType value);
    TCommunicationType getCommunicationType() const { return fCommunicationType; }
    TErrorStyle ErrorStyle() const { return fErrorStyle; }
    void set_ErrorStyle(TErrorStyle value);
    const QString& ModelName() const { return fModelName; }
    void set_ModelName(const QString& value) { fModelName = value; }

    TCommunicationEvent OnSendCommand;
    TCommunicationEvent OnReceiveAnswer;
    TWaitEvent OnWait;
    TStatusChangeEvent OnStatusChange;
    // Asked at the start of each exchange while the link's traffic monitor is on and
    // writes no file: false when no one looks at the traffic. Such an exchange leaves
    // the monitor off (no hex texts, rows, stamps or traffic events); it still counts
    // in the monitor's exchange numbers. Unset, the traffic is always looked at.
    std::function<bool()> TrafficWatched;
    // Told at the start of each framed exchange, before its frame is built or sent; the
    // exchange runs on when it returns (another one asked for meanwhile is refused).
    std::function<void()> OnExchangeStart;
    // Told while an exchange waits for the device's answer, every few milliseconds (the
    // handler's own pace decides what it does then): the exchange waits on while it
    // returns true, its time-outs and attempts as they are; false ends it at once as
    // failed (rc::CanceledByUser, the previous answer fields kept), with nothing more sent.
    std::function<bool()> OnAnswerWait;

    bool errorInStatuses() const { return fErrorInStatuses; }
    void set_errorInStatuses(bool value) { fErrorInStatuses = value; }
    bool ocoecModeOn() const { return fOCOEC_Mode; }
    void set_ocoecModeOn(bool value) { fOCOEC_Mode = value; }
    int repeatCount() const { return fRepeatCount; }
    void set_repeatCount(int value) { fRepeatCount = value; }
    bool firstCommand() const { return fFirstCommand; }
    void set_firstCommand(bool value) { fFirstCommand = value; }
    // The last answer's data in the description's code page, as text.
    QString text_Output() const;

    QStringList answerFieldsList;
    QStringList delimitersList;

    bool set_PacketFormat(TPacketFormat packetFormat);

    // The one entry for a framed command: sends command 74 first when firstCommand is
    // set, then the request; true when the exchange succeeded. The result code is in
    // errContainer (for protocol_Type2 the device's own code from the first field).
    // It and the raw pass-throughs refuse to start while an exchange runs (TExchangeScope).
    bool customCommand(uint16_t CommandValue, const QString& inputText, QString& outputText);

    // Raw pass-throughs: bytes without framing, one attempt.
    bool ba_SumUp3G(const QString& inputText, QString& outputText);
    bool ba_KG95_JPN_01(const QString& inputText, QString& outputText);
    bool ba_KG95_JPN_02(const QString& inputText, QString& outputText);
    bool ba_KG95_JPN_03(const QString& inputText);
    bool ba_KG95_JPN_04(const QString& inputText);

    // Values shown as '*' in the traffic (events, monitor rows) of the next
    // customCommand only; the device still gets the real bytes.
    void mask_InTraffic(const QStringList& secrets);
    // Parts of the next customCommand's answer shown as '*' in its traffic only;
    // answerFieldsList and the output text keep the real values.
    void mask_AnswerInTraffic(std::vector<TAnswerSecret> parts) { fPendingMasks.answerParts = std::move(parts); }
    // The same, with the parts' fields counted at these delimiters instead of the list's.
    void mask_AnswerInTraffic(std::vector<TAnswerSecret> parts, QStringList delimiters)
    {
        fPendingMasks.answerParts = std::move(parts);
        fPendingMasks.answerDelimiters = std::move(delimiters);
    }

    // Objects holding a pointer to this core; told at the start of the destructor.
    void FreeNotification(TFreeNotification* target);
    void RemoveFreeNotification(TFreeNotification* target);

    // The link CommunicationType selects; nullptr for the types without a link.
    TConnector* activeLink();
    // A link of the caller's (a test link) used in place of the owned ones while
    // set; nullptr returns to CommunicationType's choice. Not owned.
    void set_LinkOverride(TConnector* link) { fLinkOverride = link; }
    TSniffer* activeSniffer();

    // Description building and lookup (TFiscalDevice_build.cpp).
    // Commands. Every adder answers False when adding fails; the descriptions stop
    // at the first False. The new command is the last item of dd().cmds().
    bool add_DDCommand(int tempCmd, int tempVariant, int tempVersion);
    bool add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& HumanName_2);
    bool add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& group_Name,
                       const QString& HumanName_3, bool VisibleForExport);
    bool add_DDCommand(int tempCmd, const QString& group_Name, const QString& HumanName_3, bool VisibleForExport);
    bool add_ErrorCode(TCommandsItem* myCmd);
    bool add_AdditionalDelimiter(TCommandsItem* myCmd, const QString& Value);
    bool add_DefaultDelimiters();

    // Parameters, appended to the list that parameter_Type names.
    bool add_DDParam(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameter_Value,
                     const QString& parameter_Name, TParameterType properties_ValueType,
                     const QString& properties_LowLimitValue, const QString& properties_UpperLimitValue,
                     uint16_t properties_MinLengthValue, uint16_t properties_MaxLengthValue,
                     TCheckOptions properties_CheckOptions, TDelimiterPositionStyle delimiter_RelativePosition,
                     TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value, int delimiter_Position,
                     int delimiter_Length, int value_Length);
    bool add_DDParam_R(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameter_Value,
                       const QString& parameter_Name, TParameterType properties_ValueType,
                       const QString& properties_LowLimitValue, const QString& properties_UpperLimitValue,
                       uint16_t properties_MinLengthValue, uint16_t properties_MaxLengthValue,
                       TCheckOptions properties_CheckOptions, TDelimiterPositionStyle delimiter_RelativePosition,
                       TDelimiterType delimiter_DelimiterType, const QString& delimiter_Value, int delimiter_Position,
                       int delimiter_Length, int value_Length);
    // The delimiter stands before the parameter.
    bool add_DDP_FirstR(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameter_Value,
                        const QString& parameter_Name, TParameterType properties_ValueType,
                        const QString& properties_LowLimitValue, const QString& properties_UpperLimitValue,
                        uint16_t properties_MinLengthValue, uint16_t properties_MaxLengthValue,
                        TCheckOptions properties_CheckOptions, TDelimiterType delimiter_DelimiterType,
                        const QString& delimiter_Value, int delimiter_Position, int delimiter_Length, int value_Length);
    bool add_DDP_NextR(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameter_Value,
                       const QString& parameter_Name, TParameterType properties_ValueType,
                       const QString& properties_LowLimitValue, const QString& properties_UpperLimitValue,
                       uint16_t properties_MinLengthValue, uint16_t properties_MaxLengthValue,
                       TCheckOptions properties_CheckOptions, TDelimiterType delimiter_DelimiterType,
                       const QString& delimiter_Value, int delimiter_Position, int delimiter_Length, int value_Length);
    // Only the LAST parameter of the list, and only when it carries parameterName.
    bool add_EnumValue(TCommandsItem* targetCommand, TParamCase parameter_Type, const QString& parameterName,
                       const QString& enumValue);

    // Generated commands for the device's named variables (command 255).
    bool add_Read_255_ErrCode(const QString& variable_Name, int index, TParameterType output_Type,
                              const QString& output_LowLimit, const QString& output_UpperLimit,
                              bool check_OutputForPresence);
    bool add_Read_255_ErrStatus(const QString& variable_Name, int index, TParameterType output_Type,
                                const QString& output_LowLimit, const QString& output_UpperLimit,
                                bool check_OutputForPresence);
    bool add_Read_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name, const QString& variable_Name,
                                   int index, TParameterType output_Type, const QString& output_LowLimit,
                                   const QString& output_UpperLimit);
    bool add_Write_255(const QString& variable_Name, int variable_Index, const QString& variable_Value,
                       TParameterType variable_Type, const QString& low_LimitValue, const QString& upp_LimitValue,
                       uint16_t min_StringLength, uint16_t max_StringLength, TCheckOptions check_ValueFor);
    bool add_Write_255_ErrStatus(const QString& variable_Name, int variable_Index, const QString& variable_Value,
                                 TParameterType variable_Type, const QString& low_LimitValue,
                                 const QString& upp_LimitValue, uint16_t min_StringLength, uint16_t max_StringLength,
                                 TCheckOptions check_ValueFor);
    bool add_Write_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name, const QString& variable_Name,
                                    int variable_Index, const QString& variable_Value, TParameterType variable_Type,
                                    const QString& low_LimitValue, const QString& upp_LimitValue,
                                    uint16_t min_StringLength, uint16_t max_StringLength, TCheckOptions check_ValueFor);

    // Property records and UnifiedPOS properties.
    bool add_PCR(const QString& t_UnicCode, const QString& t_Name, TKorvel_ItIsType t_ItIs, TMayUseAfter t_MayUseAfter,
                 TRWType t_ReadWriteType, TPacValueType t_ValueType, const QString& t_Value, int t_SourceIndex_1,
                 int t_SourceIndex_2, const QString& t_Version);
    bool opos_AddProperties(int tDCode, const QString& tName, const QString& tValue, const QString& tVersion,
                            TMayUseAfter tUseAfter, TRWType tMutability);

    // Emptying, before a model refills the tables.
    void clear_DDCommands();
    void clear_PCRs();
    void oposProperties_Clear();

    // Lookup: exact names, first match in table order. Not found: nullptr and
    // -10526 (by name) or -10527 (by numbers) in the error container.
    TCommandsItem* find(const QString& command_Name);
    TCommandsItem* findBy_HumanName_1(const QString& command_Name);
    TCommandsItem* findBy_HumanName_2(const QString& command_Name);
    TCommandsItem* findBy_HumanName_3(const QString& command_Name);
    TCommandsItem* find(int command_Value, uint16_t command_Variant, uint16_t command_Version);
    bool findAndExecute(const QString& command_Name);
    bool findAndExecute(int command_Value, uint16_t command_Variant, uint16_t command_Version);

private:
    class ByteSource;
    enum class TAttempt : uint8_t { succeeded, failed, aborted };

    // One exchange at a time. The waits pump the event queue, so a click can reach a
    // public entry while an exchange runs on this thread: that call is refused with
    // rc::ExchangeRunning and sends nothing. Held by each public entry that exchanges.
    class TExchangeScope {
    public:
        explicit TExchangeScope(TFiscalDevice& core);
        ~TExchangeScope();
        TExchangeScope(const TExchangeScope&) = delete;
        TExchangeScope& operator=(const TExchangeScope&) = delete;
        bool admitted() const { return admitted_; }

    private:
        TFiscalDevice& core_;
        bool admitted_;
    };

    // TLinkHost: what the links need of the core.
    int check_LinkServices() override { return check_Components(); }
    TErrContainer* linkErrors() const override { return fErrContainer; }
    int identify_AfterOpening(int delayMs) override;
    bool link_Waiting() override;

    // Error container access, guarded for a missing container.
    int check_Components();
    void setCode(int code);
    int lastCode() const;
    QString lastMessage() const;
    bool raiseMode() const;
    void showMessage(const QString& text) const;

    // Wire protocol.
    void build_Packet(TExchange& exchange, const QByteArray& bytes);
    TAnswerFault read_Answer(const TExchange& exchange);
    uint8_t get_NextSeqNumber();
    bool read_AnswerByte(uint8_t& b);
    int handle_TimeOut();
    void clear_AnswerMirrors();

    // Command exchange.
    bool dispatch_Command(uint16_t command, const QString& text, QString& outputText, const TTrafficMasks& masks,
                          bool* refused = nullptr);
    bool execute(TExchange& exchange, const QByteArray& bytes);
    TAttempt run_Attempt(TExchange& exchange, int attempt);
    TAttempt send_Request(TExchange& exchange, int attempt);
    bool check_AnswerStatus(const TExchange& exchange, TAnswerFault fault);
    bool prepare_Link();
    void release_Link();
    bool send_Packet(const TExchange& exchange);
    bool failed_LinkCall(bool linkWasOpen);
    void reset_StatusBits();
    void evaluate_StatusBytes();
    void calculate_StatusBits(int byteIndex);
    bool check_DeviceForStatusErrors();
    void finish_ProtocolType2(uint16_t command, const QString& inputText, bool statusError);
    QByteArray encode_Input(const QString& text) const;
    bool raw_Exchange(const QByteArray& bytes, bool readAnswer);
    void read_RawAnswer();
    bool raw_HexInput(const QString& inputText, QByteArray& bytes);
    // A pass-through of hex pairs; with takeAnswer the answer is read, and taken
    // while the core is still locked.
    bool raw_HexPassThrough(const QString& inputText, const std::function<void()>& takeAnswer);

    // Traffic monitor steps.
    class TUnwatchedTraffic;
    void next_ExchangeID();
    void clear_SnifferDirection(TDataDirection direction);
    void load_RequestIntoSniffer(const TExchange& exchange);
    void stamp_SnifferValues(int attempt, uint16_t command, TDataDirection direction);
    void build_RequestRows(const TExchange& exchange);
    void build_AnswerRows(const TExchange& exchange);
    void mark_SnifferResult(bool ok);
    void fire_SendCommand(bool ok);
    void fire_ReceiveAnswer(bool ok);
    void log_ToSniffer(const QString& text);

    // Text in the description's code page.
    QByteArray toCodePage(const QString& text) const;
    QString fromCodePage(const QByteArray& bytes) const;
    TPacketFormat packetFormat() const;

    uint16_t fIndex_Read255 = 0;
    uint16_t fIndex_Write255 = 0;
    QString fVersionS = QStringLiteral("1.0.0.0");
    int fVersionI = 1;
    TCommunicationType fCommunicationType = ct_RS232;
    TErrorStyle fErrorStyle = errorCode;

    uint8_t fSeqNumber = wire::firstSeq;
    TAnswerReader fAnswer;
    bool fFirstCommand = true;
    bool fHardExitByTime = false;
    bool fOCOEC_Mode = false;
    bool fErrorInStatuses = false;
    bool fStatusEvalFailed = false; // calculating the status bits raised: the attempt fails
    int fRepeatCount = 2;
    QByteArray fAnsiTextOutput;
    QByteArray fRawAnswer; // the bytes of the last raw (unframed) answer
    TTrafficMasks fPendingMasks; // for the next customCommand, which takes them
    TSniffer* fUnwatchedMonitor = nullptr; // left off for the exchange running now

    TFDMisc* fMisc = nullptr;
    QMetaObject::Connection fMiscGone;
    TErrContainer* fErrContainer = nullptr;
    TConnector* fLinkOverride = nullptr;
    std::unique_ptr<TRS232Connector> fRS232;
    std::unique_ptr<TTCPIPConnector> fTCPIP;
    std::unique_ptr<TDeviceDependent> fDD;
    QString fModelName;
    std::unique_ptr<TROPOS> fOPOS;
    std::vector<TFreeNotification*> fFreeNotifications;
    // Re-entrant: the identification while a link opens calls the core again on the
    // same thread; fExchangeRunning refuses every other call made meanwhile.
    std::recursive_mutex fLock;
    bool fExchangeRunning = false;
    bool fWaitAbandoned = false; // OnAnswerWait ended the exchange running now
};
