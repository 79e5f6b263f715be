#pragma once
// Named result codes: every code that the program itself raises, grouped as the
// error catalogue groups them (support/errors). Device codes (-200000..-100001)
// are passed through as the device reports them and have no names here.
//
// Use them as rc::OpenError, rc::Timeout, ... Each group is an X-macro list
// X(Name, code) so that rc::kNamedCodes below holds every name once; the
// catalogue test walks that list, so a code added here cannot miss its text.
#include <array>
#include <cstdint>

// clang-format off

// Generic table (group 37, -25..-1): failures that any component may report.
#define TILSET_RC_GENERIC(X) \
    X(GeneralError, -1)           /* an exception, or a check still running */ \
    X(OpenError, -3)              /* a link cannot be opened, or is not open */ \
    X(CloseError, -4)             /* closing a link failed */ \
    X(Timeout, -6)                /* no answer within the per-byte time */ \
    X(InvalidParameter, -9)       /* e.g. hexadecimal input that is not pairs of digits */ \
    X(IOError, -10)               /* a link read, write or purge failed */ \
    X(CrcError, -11)              /* the answer's checksum is wrong */ \
    X(ResourceMissing, -16)       /* a file or a component the call needs is missing */ \
    X(ObjectMissing, -18)         /* a list the call fills was not given */ \
    X(CommandFailed, -20)         /* the device answered with NAK */ \
    X(StatusBitError, -23)        /* a status bit that counts as an error is set */

// Parameter-check table (group 39, -10530..-10500): a command's inputs and
// outputs, command lookup and CSV rows.
#define TILSET_RC_PARAMCHECK(X) \
    X(MissingInput, -10500) \
    X(InputTooLong, -10502) \
    X(InputTooShort, -10503) \
    X(InputNotInList, -10504) \
    X(InputNotReal, -10505) \
    X(InputAboveCurrencyLimit, -10506) \
    X(InputBelowCurrencyLimit, -10507) \
    X(InputAboveQuantityLimit, -10508) \
    X(InputBelowQuantityLimit, -10509) \
    X(InputNotInteger, -10510) \
    X(InputAboveIntLimit, -10511) \
    X(InputBelowIntLimit, -10512) \
    X(OutputTooLong, -10513) \
    X(OutputTooShort, -10514) \
    X(OutputNotInList, -10515) \
    X(OutputNotReal, -10516) \
    X(OutputAboveCurrencyLimit, -10517) \
    X(OutputBelowCurrencyLimit, -10518) \
    X(OutputAboveQuantityLimit, -10519) \
    X(OutputBelowQuantityLimit, -10520) \
    X(OutputNotInteger, -10521)   /* also: field 0 of an answer is no integer */ \
    X(OutputAboveIntLimit, -10522) \
    X(OutputBelowIntLimit, -10523) \
    X(MissingOutput, -10524)      /* an output the command describes is not in the answer */ \
    X(ParameterTimeout, -10525) \
    X(CommandNotFoundByName, -10526) \
    X(CommandNotFoundByValues, -10527) \
    X(CsvNotARow, -10529)         /* a CSV row not in the form "";"";""; */ \
    X(CsvHeaderRow, -10530)

// Client/server table (group 41): the TCP/IP link.
#define TILSET_RC_CLIENTSERVER(X) \
    X(ClientCannotConnect, -23001) \
    X(ClientCannotDisconnect, -23003)

// Database table (group 42): the one code the settings raise.
#define TILSET_RC_SERVERDB(X) \
    X(FolderAccessDenied, -43011) /* a settings or log folder cannot be created */

// Program table (group 49, -33063..-33000): files, frames, scripts, components
// and the shell.
#define TILSET_RC_PROGRAM(X) \
    X(FileLoadFailed, -33000) \
    X(FileSaveFailed, -33001) \
    /* frame checks of an answer */ \
    X(FrameSohMissing, -33002) \
    X(FrameSeqMissing, -33003) \
    X(FrameEotMissing, -33004) \
    X(FrameEnqMissing, -33005) \
    X(FrameBccMissing, -33006) \
    X(FrameEtxMissing, -33007) \
    /* the script engine */ \
    X(ScriptParseError, -33008) \
    X(ScriptEmpty, -33009) \
    X(ScriptInterrupted, -33010) \
    X(ScriptDuplicateLabel, -33011) \
    X(ScriptInvalidParamValue, -33012) \
    X(ScriptNoFiscalDevice, -33013) \
    X(ScriptNoMisc, -33014) \
    X(AnswerIndexOutOfRange, -33015) /* also: an output check on a command without outputs */ \
    /* components not assigned */ \
    X(MiscNotAssigned, -33016) \
    X(ErrContainerNotAssigned, -33017) \
    X(DescriptionNotAssigned, -33018) \
    X(ConnectorNotAssigned, -33019)   /* also: a communication type without a link */ \
    X(DeviceMethodNotPrepared, -33020) \
    X(FiscalDeviceNotAssigned, -33021) \
    /* the shell */ \
    X(DeviceNotConnected, -33022) \
    X(DeviceConnected, -33023) \
    X(InvalidFileName, -33024) \
    X(UnknownDeviceModel, -33025) \
    X(TransportNotSupported, -33026) \
    X(ScriptEngineNotSupported, -33027) \
    X(AnswerNotByProtocol, -33028)    /* wrong command code, or an answer not in the protocol's form */ \
    X(NoFilesForDownload, -33029) \
    X(DeleteFileDenied, -33030) \
    X(CanceledByUser, -33031) \
    X(IncorrectChecksum, -33032) \
    X(EmptyStampName, -33033) \
    X(StampNameTooLong, -33034) \
    X(InvalidCommandName, -33035) \
    X(InvalidParamIndex, -33036) \
    X(InvalidParamName, -33037) \
    X(CommandNotFound, -33038) \
    X(InvalidEnumIndex, -33039) \
    X(NoInputParams, -33040) \
    X(ParamNotFound, -33041) \
    X(NoOutputParams, -33042) \
    X(ComServerNotAssigned, -33043) \
    X(UnsupportedDocumentType, -33044) \
    X(SnifferNotAssigned, -33045) \
    X(ConnectionNotActive, -33046) \
    X(FileAccessDenied, -33047)       /* the settings file object cannot be created */ \
    X(ExchangeRunning, -33063)        /* a call while the core's exchange runs (a click during an answer) */

#define TILSET_RESULT_CODES(X) \
    TILSET_RC_GENERIC(X) \
    TILSET_RC_PARAMCHECK(X) \
    TILSET_RC_CLIENTSERVER(X) \
    TILSET_RC_SERVERDB(X) \
    TILSET_RC_PROGRAM(X)

// clang-format on

namespace rc {

inline constexpr int Ok = 0;

#define TILSET_RC_CONSTANT(name, code) inline constexpr int name = code;
TILSET_RESULT_CODES(TILSET_RC_CONSTANT)
#undef TILSET_RC_CONSTANT

struct TNamedCode {
    const char* name;
    int code;
};

#define TILSET_RC_ROW(name, code) TNamedCode{#name, code},
inline constexpr std::array kNamedCodes{TILSET_RESULT_CODES(TILSET_RC_ROW)};
#undef TILSET_RC_ROW

} // namespace rc
