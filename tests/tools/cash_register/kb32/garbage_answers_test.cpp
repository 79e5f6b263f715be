// Every reader of the X-series settings pages against a device that answers garbage in
// one of the fields the page reads: each read ends with one Bulgarian alert naming the
// variable (or command) where it failed, nothing claims success, nothing crashes.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Cliche.h"
#include "tools/cash_register/kb32/TKB32Comms.h"
#include "tools/cash_register/kb32/TKB32Lists.h"
#include "tools/cash_register/kb32/TKB32Params.h"
#include "tools/cash_register/kb32/TKB32Reports.h"
#include "tools/cash_register/kb32/TKB32Singles.h"
#include "tools/common/TLongWork.h"

#include <functional>
#include <vector>

namespace kb32test {
namespace {

// What the page makes of the value: any text, or a number (flags and list indices too).
enum class Kind { text, number };

// One field a reader takes from the device: a variable (command 255) at an index, or
// the answer of another command.
struct Source {
    // Does double duty: it is looked for in the alert, and for a variable it also selects the
    // request to garble. For other commands it is only the label.
    const char* name; // the variable, or the command's name in the alert ("команда 62")
    // Any negative index stands for an empty index field. It has no effect when cmd is not the
    // variable command.
    int index = TKB32Device::kNoIndex;
    // Decides which forms apply: a text source skips the two forms that are valid text.
    Kind kind = Kind::number;
    std::uint16_t cmd = kb32cmd::variable;
};

// The kinds of garbage. variableGarbage and commandGarbage turn each into bytes, because what
// counts as too few or misshapen depends on the answer expected.
enum class Form { tooFew, eighty, notANumber, twentyDigits, empty, nul };

struct FormCase {
    Form form;
    const char* label;
};

// The innermost loop of the page test runs over this table, so a form added to the enum is not
// tried until it has a row here.
const FormCase kForms[] = {{Form::tooFew, "too few fields"},      {Form::eighty, "80 fields"},
                           {Form::notANumber, "not a number"},    {Form::twentyDigits, "20 digits"},
                           {Form::empty, "empty answer"},         {Form::nul, "NUL in a field"}};

// Builds an answer with result 0 and each value closed by TAB: {"12", "34"} gives 0, 12, 34 and a
// closing TAB. The result stays good on purpose, so a reader has to stumble over the fields and
// not over the code.
QByteArray fields(const QList<QByteArray>& values)
{
    QByteArray data = "0\t";
    for (const QByteArray& v : values)
        data += v + '\t';
    return data;
}

// The garbage answer of a variable read.
QByteArray variableGarbage(Form form)
{
    switch (form) {
    case Form::tooFew:
        // The result alone, without even the TAB that would close it.
        return "0";
    case Form::eighty:
        // 79 values and the result code make the 80 fields.
        return fields(QList<QByteArray>(79, "1"));
    case Form::notANumber:
        return fields({"\xE0\xE1\xE2"}); // "абв"
    case Form::twentyDigits:
        // Larger than the signed 64-bit maximum 9223372036854775807, so a conversion to int or
        // qint64 fails instead of giving some number.
        return fields({"12345678901234567890"});
    case Form::empty:
        return {};
    case Form::nul:
        // The length is given because the array would otherwise end at the NUL. The literal is
        // split since "\02" would be read as one octal escape.
        return fields({QByteArray("1\0" "2", 3)});
    }
    return {};
}

// The garbage answer of the clock (62) or the operator counters (112).
QByteArray commandGarbage(std::uint16_t cmd, Form form)
{
    // Whatever is not the clock is treated as the operator counters, so a source for a third
    // command needs its own branch here.
    const bool clock = cmd == kb32cmd::getClock;
    // The clock answers with one field, the operator counters with eight; each() repeats one bad
    // value over all of them.
    const int count = clock ? 1 : 8;
    const auto each = [count](const QByteArray& value) { return fields(QList<QByteArray>(count, value)); };
    switch (form) {
    case Form::tooFew:
        // For the counters two of eight fields arrive, both good numbers, so only their count can
        // give the fault away.
        return clock ? QByteArray("0") : fields({"12", "34"});
    case Form::eighty:
        // The first field is a well-formed time and 78 more follow: with the result code that is
        // 80 again. The surplus alone has to be noticed.
        return clock ? fields(QList<QByteArray>{"01-03-24 10:11:12"} + QList<QByteArray>(78, "1"))
                     : fields(QList<QByteArray>(79, "1"));
    case Form::notANumber:
        // Only the day is spoilt and the rest keeps the shape of a time, so a check of the
        // separators alone would let it through.
        return clock ? fields({"ab-03-24 10:11:12"}) : each("\xE0\xE1\xE2");
    case Form::twentyDigits:
        return clock ? fields({"12345678901234567890-03-24 10:11:12"}) : each("12345678901234567890");
    case Form::empty:
        return {};
    case Form::nul:
        return clock ? fields({QByteArray("01-03-24 10:1\0" "1:12", 17)}) : each(QByteArray("1\0" "2", 3));
    }
    return {};
}

// Tells whether a request is the one to be garbled. Commands other than the variable one match
// whatever their data, so every request of that command gets the garbage.
bool targets(const Source& s, std::uint16_t cmd, const QByteArray& data)
{
    if (cmd != s.cmd)
        return false;
    if (cmd != kb32cmd::variable)
        return true;
    // Name, index and the TAB after each: {"Header", 0} gives Header, TAB, 0, TAB. The closing TAB
    // keeps index 1 from matching 10, and the first one keeps a name from matching a longer name
    // that begins with it.
    const QByteArray head = QByteArray(s.name) + '\t' + (s.index < 0 ? QByteArray() : QByteArray::number(s.index)) + '\t';
    // Only the beginning is compared, so the value field that follows does not matter.
    return data.startsWith(head);
}

class GarbageAnswers : public KB32PagesTest {
protected:
    void SetUp() override
    {
        // Runs first, as the pages below are built on *device and controls().
        open();
        cliche = std::make_unique<TKB32Cliche>(*device, controls());
        // Of the six pages only this one and comms are given a model here.
        cliche->set_Model(dm_KB32X);
        comms = std::make_unique<TKB32Comms>(*device, controls());
        comms->set_Model(dm_KB32X);
        params = std::make_unique<TKB32Params>(*device, controls());
        lists = std::make_unique<TKB32Lists>(*device, controls());
        singles = std::make_unique<TKB32Singles>(*device, controls());
        reports = std::make_unique<TKB32Reports>(*device, controls(), work);
    }
    // The device answers `garbage` to the source's request and as itself to all others.
    void answerGarbage(const Source& source, const QByteArray& garbage)
    {
        // source and garbage are captured by copy because the handler outlives this call. Requests
        // that do not match go to side->answer, so a page reads good values up to the garbled
        // field and the failure can only come from there.
        simulator.setHandler([this, source, garbage](std::uint16_t cmd, const QByteArray& data) {
            return targets(source, cmd, data) ? std::optional<QByteArray>(garbage) : side->answer(cmd, data);
        });
    }

public: // the page cases reach the pages
    // Declared before the pages and so destroyed after them; reports is constructed with it.
    TLongWork work;
    std::unique_ptr<TKB32Cliche> cliche;
    std::unique_ptr<TKB32Comms> comms;
    std::unique_ptr<TKB32Params> params;
    std::unique_ptr<TKB32Lists> lists;
    std::unique_ptr<TKB32Singles> singles;
    std::unique_ptr<TKB32Reports> reports;
};

// One reader with the fields it takes from the device. run is called anew for each pair of source
// and form, and each call starts with fresh values.
struct PageCase {
    const char* reader;
    std::vector<Source> sources;
    std::function<void(GarbageAnswers&)> run;
};

constexpr Kind T = Kind::text;
constexpr Kind N = Kind::number;

// Builds sources for variables without an index; cmd is left at its default, the variable command.
std::vector<Source> singlesOf(std::initializer_list<std::pair<const char*, Kind>> names)
{
    std::vector<Source> sources;
    for (const auto& [name, kind] : names)
        sources.push_back({name, TKB32Device::kNoIndex, kind});
    return sources;
}

std::vector<Source> paramsSources()
{
    std::vector<Source> sources;
    // Taken from the page's own read order, so a parameter added there is covered without a change
    // here. EcrScaleBarMask alone counts as text, the others as numbers.
    for (const TKB32Param& p : TKB32Params::readOrder())
        sources.push_back({p.variable, TKB32Device::kNoIndex, qstrcmp(p.variable, "EcrScaleBarMask") == 0 ? T : N});
    return sources;
}

std::vector<Source> communicationSources()
{
    std::vector<Source> sources = singlesOf({{"FpComPort", N}, {"FpComBaudRate", N}});
    // These three are arrays and are garbled at index 0, while the variables around them are read
    // without an index.
    for (const char* name : {"ComPortDevice", "ComPortBaudRate", "ComPortProtocol"})
        sources.push_back({name, 0, N});
    for (const Source& s : singlesOf({{"LanMAC", T}, {"DHCPenable", N}, {"LAN_IP", T}, {"LAN_NetMask", T},
                                      {"LAN_Gateway", T}, {"LAN_PriDNS", T}, {"LAN_SecDNS", T}, {"BthEnable", N},
                                      {"BthDiscoverability", N}, {"BthPairing", N}, {"BthPinCode", T},
                                      {"BthVersion", T}, {"BthAddress", T}}))
        sources.push_back(s);
    return sources;
}

const std::vector<PageCase>& pageCases()
{
    // Built once, on the first call, and handed out by reference. Array sources name index 0 only,
    // so the other elements keep their good answers and the failure falls on the first one.
    static const std::vector<PageCase> cases = {
        {"readCliche",
         {{"Header", 0, T}, {"Footer", 0, T}, {"команда 62", 0, N, kb32cmd::getClock}},
         [](GarbageAnswers& t) {
             TKB32ClicheValues v;
             t.cliche->readCliche(v);
         }},
        {"readVATs", {{"valVat", 0, N}},
         [](GarbageAnswers& t) {
             TKB32VatValues v;
             // A reader must return false as well as raise the alert, since its caller cannot tell
             // from the values that they are incomplete.
             EXPECT_FALSE(t.cliche->readVATs(v));
         }},
        {"readBONFormat",
         singlesOf({{"DublReceipts", N}, {"PrnQuality", N}, {"IntUseReceipts", N}, {"BarcodePrint", N},
                    {"PrintColumns", N}, {"ForeignPrint", N}, {"LogoPrint", N}, {"DoveritelPrint", N},
                    {"VatPrintEnable", N}, {"BarCodeHeight", N}, {"HeaderMinLines", N}, {"FooterEmptyLines", N},
                    {"Dec2xLineSpacing", N}, {"PrintFontType", N}, {"LogoPrintAfterFooter", N}}),
         [](GarbageAnswers& t) {
             TKB32FormatValues v;
             // The one case here that sets a field before the read.
             v.printColumnsCount = 1;
             EXPECT_FALSE(t.cliche->readBONFormat(v));
         }},
        {"readParamsTab", paramsSources(),
         [](GarbageAnswers& t) {
             TKB32ParamValues v;
             (void)t.params->readParamsTab(v); // the last two go on after a failure
         }},
        {"readServiceTab", {{"ServiceDate", TKB32Device::kNoIndex, T}, {"ServMessage", 0, T}},
         [](GarbageAnswers& t) {
             TKB32ServiceValues v;
             EXPECT_FALSE(t.params->readServiceTab(v));
         }},
        {"readCommunications", communicationSources(),
         [](GarbageAnswers& t) {
             TKB32CommsValues v;
             EXPECT_FALSE(t.comms->readCommunications(v));
         }},
        {"readPPad",
         singlesOf({{"PinpadComPort", N}, {"PinpadComBaudRate", N}, {"PinpadCommunicationType", N}, {"PinpadType", N},
                    {"PinpadReceiptCopies", N}, {"PinpadReceiptInfo", N}, {"PinpadPaymentMenu", N},
                    {"PinpadLoyaltyPayment", N}}),
         [](GarbageAnswers& t) {
             TKB32PinPadValues v;
             EXPECT_FALSE(t.comms->readPPad(v));
         }},
        {"readMeasures", {{"Unit_name", 0, T}},
         [](GarbageAnswers& t) {
             std::vector<TKB32MeasureRow> rows;
             EXPECT_FALSE(t.comms->readMeasures(rows));
         }},
        {"readOperator", {{"OperName", 0, T}, {"OperPasw", 0, T}, {"команда 112", 0, N, kb32cmd::operatorStatistics}},
         [](GarbageAnswers& t) {
             std::vector<TKB32OperatorRow> rows;
             EXPECT_FALSE(t.lists->readOperator(rows));
         }},
        {"readPayments", {{"PayName", 0, T}, {"Payment_forbidden", 0, N}, {"PYxx_Server", 0, N}},
         [](GarbageAnswers& t) {
             std::vector<TKB32PaymentRow> rows;
             EXPECT_FALSE(t.lists->readPayments(rows));
         }},
        {"readDepartment", {{"Dept_name", 0, T}, {"Dept_price", 0, N}, {"Dept_vat", 0, N}},
         [](GarbageAnswers& t) {
             std::vector<TKB32DepartmentRow> rows;
             EXPECT_FALSE(t.lists->readDepartment(rows));
         }},
        {"readKeys", {{"KAxx_PluCode", 0, N}},
         [](GarbageAnswers& t) {
             std::vector<TKB32KeyRow> rows;
             // The number of keys comes from the caller; index 0, the garbled one, is among the
             // eight.
             EXPECT_FALSE(t.lists->readKeys(8, rows));
         }},
        {"readStockGrps", {{"ItemGroups_name", 0, T}},
         [](GarbageAnswers& t) {
             std::vector<TKB32StockRow> rows;
             EXPECT_FALSE(t.lists->readStockGrps(rows));
         }},
        {"readCorrections",
         singlesOf({{"KeyNDB_forbidden", N}, {"KeyOTS_forbidden", N}, {"KeyNDB_value", N}, {"KeyNDB_percentage", N},
                    {"KeyOTS_value", N}, {"KeyOTS_percentage", N}}),
         [](GarbageAnswers& t) {
             TKB32CorrectionValues v;
             EXPECT_FALSE(t.singles->readCorrections(v));
         }},
        {"readCurrency", singlesOf({{"CurrNameLocal", T}, {"CurrNameForeign", T}, {"ExchangeRate", N}}),
         [](GarbageAnswers& t) {
             TKB32CurrencyValues v;
             EXPECT_FALSE(t.singles->readCurrency(v));
         }},
        {"readInvoice", singlesOf({{"Seller", T}, {"InvoiceRangeBeg", N}, {"InvoiceRangeEnd", N}, {"nInvoice", N}}),
         [](GarbageAnswers& t) {
             TKB32InvoiceValues v;
             EXPECT_FALSE(t.singles->readInvoice(v));
         }},
        {"readFiscTab", singlesOf({{"IDnumber", T}, {"FMnumber", T}, {"TAXnumber", T}, {"TAXlabel", T}}),
         [](GarbageAnswers& t) {
             TKB32FiscalValues v;
             (void)t.reports->readFiscTab(v); // the last three are read whatever the others give
         }},
    };
    return cases;
}

// Runs each reader with one garbled field at a time, in each form that suits the field: six runs
// for a number, four for a text. With one fault per run, the alert must name exactly that field.
TEST_F(GarbageAnswers, EveryPageReadEndsWithOneAlertNamingTheFieldItFailedAt)
{
    for (const PageCase& page : pageCases()) {
        for (const Source& source : page.sources) {
            for (const FormCase& form : kForms) {
                // "абв" and a row of digits are valid names, so a reader is right to accept them
                // and no alert would come.
                if (source.kind == Kind::text && (form.form == Form::notANumber || form.form == Form::twentyDigits))
                    continue; // any text is a sound name
                SCOPED_TRACE(std::string(page.reader) + " / " + source.name + " / " + form.label);
                answerGarbage(source, source.cmd == kb32cmd::variable ? variableGarbage(form.form)
                                                                      : commandGarbage(source.cmd, form.form));
                // Cleared in each round, as the count below is meant for a single read.
                messages.clear();
                page.run(*this);
                // Exactly one: none would mean the garbage was accepted, two that the reader went
                // on and complained again. The failure text prints all three message lists, so a
                // message that went to the wrong place can be seen.
                EXPECT_EQ(messages.alerts.size(), 1) << messages.alerts.join(QStringLiteral(" | ")).toStdString()
                                                     << messages.plain.join(QStringLiteral(" | ")).toStdString()
                                                     << messages.status.join(QStringLiteral(" | ")).toStdString();
                // value(0) gives an empty string when there is no alert, so the checks below fail
                // in the ordinary way instead of indexing an empty list.
                const QString alert = messages.alerts.value(0);
                EXPECT_TRUE(alert.contains(QString::fromUtf8(source.name))) << alert.toStdString();
                // A secret's garbled answer is not repeated in the alert.
                if (qstrcmp(source.name, "OperPasw") == 0 || qstrcmp(source.name, "BthPinCode") == 0) {
                    // Looks for a backslash followed by x, the form of an escaped byte; finding it
                    // would mean that raw answer data was quoted.
                    EXPECT_FALSE(alert.contains(QLatin1String("\\x"))) << alert.toStdString();
                }
                // All three lists are searched, because a success text or a raw exception text
                // would be wrong wherever it appeared.
                for (const QString& text : messages.alerts + messages.infos + messages.plain) {
                    EXPECT_FALSE(text.contains(TKB32Page::msg_DataSavedToEcr())) << text.toStdString();
                    EXPECT_FALSE(text.contains(QLatin1String("is not a valid"))) << text.toStdString();
                    EXPECT_FALSE(text.contains(QLatin1String("Exception in method"))) << text.toStdString();
                }
            }
        }
    }
}

// The header waits for the device's sums of the current report: an answer of command
// 110 that cannot tell them (too few, no numbers, 20 digits, empty, a NUL) writes the
// footer only and says so, without the success text. Fields after the seven sums are
// not the check's.
TEST_F(GarbageAnswers, AGarbledSumsAnswerKeepsTheHeaderUnwritten)
{
    // The forms here are the test's own: where values are given wrongly all seven sums are bad,
    // and the 80-field form is left out because extra fields are not a fault for this command.
    const std::pair<const char*, QByteArray> answers[] = {
        {"too few fields", fields({"0", "0"})},
        {"not a number", fields(QList<QByteArray>(7, "\xE0\xE1\xE2"))},
        {"20 digits", fields(QList<QByteArray>(7, "12345678901234567890"))},
        {"empty answer", QByteArray()},
        {"NUL in a field", fields(QList<QByteArray>(7, QByteArray("0\0" "1", 3)))},
    };
    for (const auto& [label, garbage] : answers) {
        SCOPED_TRACE(label);
        // Index 0 only fills the place before kind and cmd; the match is made by the command
        // number.
        answerGarbage({"команда 110", 0, N, kb32cmd::accumulatedSums}, garbage);
        messages.clear();
        // Leaves only the requests of the coming click in sent(255), without those of the rounds
        // before.
        simulator.clearRequests();
        TKB32ClicheValues v;
        EXPECT_FALSE(cliche->bbtnSetClicheClick(v));
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.at(0).contains(QStringLiteral("команда 110"))) << messages.alerts.at(0).toStdString();
        EXPECT_TRUE(messages.infos.isEmpty());
        // Any request for another variable, the header above all, would fail here.
        for (const QByteArray& request : sent(255))
            EXPECT_TRUE(request.startsWith("Footer")) << request.toStdString();
    }
}

// Every field of an answer is followed by TAB, the last one too: the TAB that closes it
// starts no field of its own, so an answer short of fields is told with the fields it
// has, not taken for one whose last field is empty.
TEST_F(GarbageAnswers, ATabClosingTheLastFieldStartsNoField)
{
    // Each case sets one answer, the call that reads it and the words the alert must contain
    // besides the source's name.
    struct Case {
        const char* what;
        Source source;
        QByteArray answer;
        std::function<void(GarbageAnswers&)> run;
        // UTF-16 text, turned into a QString by fromUtf16 where it is compared.
        const char16_t* said;
    };
    const auto header = [](GarbageAnswers& t) { // waits for the sums of command 110
        TKB32ClicheValues v;
        EXPECT_FALSE(t.cliche->bbtnSetClicheClick(v));
    };
    // Shared by the first two cases. Splitting "0\t0.00\t0.00\t" at TAB gives four pieces, the
    // last one empty; without the result code and that empty piece two fields remain, which is the
    // number the alert must state.
    const Source sums{"команда 110", 0, N, kb32cmd::accumulatedSums};
    const Case cases[] = {
        {"two sums of seven", sums, "0\t0.00\t0.00\t", header, u"полетата са 2 вместо 7"},
        {"six sums of seven", sums, "0\t1\t2\t3\t4\t5\t6\t", header, u"полетата са 6 вместо 7"},
        {"two counters of eight", {"команда 112", 0, N, kb32cmd::operatorStatistics}, "0\t12\t34\t",
         [](GarbageAnswers& t) {
             std::vector<TKB32OperatorRow> rows;
             EXPECT_FALSE(t.lists->readOperator(rows));
         },
         u"полетата са 2 вместо 8"},
        {"the clock's code alone", {"команда 62", 0, N, kb32cmd::getClock}, "0\t",
         [](GarbageAnswers& t) {
             TKB32ClicheValues v;
             // "0\t" holds the result and no field at all, so the alert speaks of a missing value
             // and not of a time that cannot be read.
             EXPECT_FALSE(t.cliche->bbtnGetDateECRClick(v));
         },
         u"липсва стойност"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerGarbage(c.source, c.answer);
        messages.clear();
        c.run(*this);
        ASSERT_EQ(messages.alerts.size(), 1) << messages.alerts.join(QStringLiteral(" | ")).toStdString();
        const QString alert = messages.alerts.first();
        EXPECT_TRUE(alert.contains(QString::fromUtf8(c.source.name))) << alert.toStdString();
        // Checks the wording and not only that an alert came: counting the closing TAB as a field
        // would say 3 instead of 2, or take six sums for seven and raise no such alert.
        EXPECT_TRUE(alert.contains(QString::fromUtf16(c.said))) << alert.toStdString();
    }
}

} // namespace
} // namespace kb32test
