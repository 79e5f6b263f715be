/*
 * Adds ready-made parameters to a command, chosen by series, so that the command tables need not
 * repeat them. add_StdParam looks a kind up in kKinds, the other builders bring their own three
 * tables, and both go through load_SeriesParams, which picks the column of the series and hands
 * its rows to TDescriptionLoader. Rows may themselves name a kind or a builder, which is how
 * separators and the tax values get inside larger tables. Inputs with one permitted value are
 * built at run time by add_FixedParam. The last two functions build whole commands with code 255
 * instead of single parameters. The tables are constant, so the changes land in the command or
 * core passed in.
 */
#include "descriptions/series/StdParamKinds.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "descriptions/series/StdRows.h"
#include "support/LoggedFailures.h"

#include <span>

namespace {

// The parameters of each kind and shared builder, per series; a kind or builder
// that a series has nothing for is empty there.
// clang-format off
const TParamRow kKind0A[] = {
    fixed(u"Star", u"*").with(first()),
};

// Kinds 0 to 5 are separators written as parameters of their own: one character that is both the
// default and the only permitted value. first() means that no delimiter is put with it, so the
// character stands directly against its neighbours.
const TParamRow kKind1A[] = {
    fixed(u"Semicolon", u";").with(first()),
};

const TParamRow kKind2A[] = {
    fixed(u"Sharp", u"#").with(first()),
};

// Kind 3 is the separator that kinds 11, 12 and 38 put before their value in series A and B.
const TParamRow kKind3A[] = {
    fixed(u"Tab", u"\t").with(first()),
};

const TParamRow kKind4A[] = {
    fixed(u"Comma", u",").with(first()),
};

// Kind 5 splits two text rows; kinds 6, 8, 17 and 19 name it between or before their texts.
const TParamRow kKind5A[] = {
    fixed(u"LF", u"\n").with(first()),
};

// Kind 6 is the whole two-line text: first row, line feed, second row. Kind 7 holds the first part
// and kind 8 the rest, so 7 followed by 8 adds the same parameters as 6. A new length has to go
// into all three. std_Kind<0, 5> names series 0, which works because add_StdParam reads kinds
// below 6 from column A whatever the series.
const TParamRow kKind6A[] = {
    in(u"TextRow1", ptString, 1, 42, chk("TXN")).with(first()),
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 42, chk("TXN")).with(first()),
};

// Series B allows 22 characters a row where series A allows 42; the structure is the same.
const TParamRow kKind6B[] = {
    in(u"TextRow1", ptString, 1, 22, chk("TXN")).with(first()),
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 22, chk("TXN")).with(first()),
};

const TParamRow kKind7A[] = {
    in(u"TextRow1", ptString, 1, 42, chk("TXN")).with(first()),
};

const TParamRow kKind7B[] = {
    in(u"TextRow1", ptString, 1, 22, chk("TXN")).with(first()),
};

// Series C has one text row of up to 72 characters and no kinds 6 and 8. It carries no with(), so
// it keeps the default delimiter form of series C, the tab after the value that add_FixedParam
// also relies on.
const TParamRow kKind7C[] = {
    in(u"TextRow1", ptString, 1, 72, chk("PXN")),
};

// Starts with the line feed, so it belongs after a first text row. On its own it would open the
// text with an empty line.
const TParamRow kKind8A[] = {
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 42, chk("TXN")).with(first()),
};

const TParamRow kKind8B[] = {
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 22, chk("TXN")).with(first()),
};

const TParamRow kKind9A[] = {
    in(u"TextRow", ptString, 1, 20, chk("TXN")).with(first()),
};

// The length range follows from the limits: "0.00" has 4 characters and "-999999.99" has 10. A
// wider limit therefore needs a larger maximum length too.
const TParamRow kKind10A[] = {
    in(u"SinglePrice", ptRealForCurrency, 4, 10, chk("PUL")).limits(u"-999999.99", u"999999.99").with(first()),
};

const TParamRow kKind10C[] = {
    in(u"SinglePrice", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"-9999999.99", u"9999999.99"),
};

// The tab of kind 3 followed by the price row of kind 10, so a price text of 1.20 goes out as a
// tab and then 1.20. The price row is a copy, not a reference, and has to be changed together with
// kKind10A.
const TParamRow kKind11A[] = {
    std_Kind<0, 3>,
    in(u"SinglePrice", ptRealForCurrency, 4, 10, chk("PUL")).limits(u"-999999.99", u"999999.99").with(first()),
};

const TParamRow kKind12A[] = {
    std_Kind<0, 3>,
    in(u"Department", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"1200").with(first()),
};

// Series B has departments 1 to 9, hence a single digit.
const TParamRow kKind12B[] = {
    std_Kind<0, 3>,
    in(u"Department", ptInteger, 1, 1, chk("PTUL")).limits(u"1", u"9").with(first()),
};

// Series C also accepts 0 as a department, which the tables of series A and B do not, and needs no
// separator row since the delimiter comes with the parameter.
const TParamRow kKind12C[] = {
    in(u"Department", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"),
};

const TParamRow kKind13A[] = {
    std_Kind<0, 0>,
    in(u"Quantity", ptRealForQuantity, 5, 9, chk("UL")).limits(u"0.001", u"99999.999").preset(u"1.000").with(first()),
};

const TParamRow kKind13C[] = {
    in(u"Quantity", ptRealForQuantity, 5, 9, chk("TUL")).limits(u"0.001", u"999999.999").preset(u"1.000"),
};

// The sharp sign of kind 2 and then the unit, so kg becomes #kg. Series C takes the unit alone and
// allows 6 characters instead of 8.
const TParamRow kKind14A[] = {
    std_Kind<0, 2>,
    in(u"Measure", ptString, 1, 8, chk("P")).with(first()),
};

const TParamRow kKind14C[] = {
    in(u"Measure", ptString, 1, 6, chk("PXN")),
};

// The comma of kind 4 and then the percentage: -10.00 becomes ,-10.00. Both signs are accepted,
// and the longest text, "-99.00", gives the maximum length of 6. Kind 16 is the counterpart for an
// absolute amount and uses the semicolon of kind 1, so the separator is what tells the two apart.
const TParamRow kKind15A[] = {
    std_Kind<0, 4>,
    in(u"Percent", ptRealForCurrency, 4, 6, chk("PTUL")).limits(u"-99.00", u"99.00").with(first()),
};

const TParamRow kKind16A[] = {
    std_Kind<0, 1>,
    in(u"Abs", ptRealForCurrency, 4, 10, chk("UL")).limits(u"-999999.99", u"999999.99").with(first()),
};

// Built like kind 6 and split like it, with kind 18 as the first part and kind 19 as the rest. The
// lengths run the other way round, though: here series A has the shorter row, 36 against 42 in
// series B. Copying lengths between the two families would be wrong.
const TParamRow kKind17A[] = {
    in(u"TextRow1", ptString, 1, 36, chk("PXN")).with(first()),
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 36, chk("PXN")).with(first()),
};

const TParamRow kKind17B[] = {
    in(u"TextRow1", ptString, 1, 42, chk("PXN")).with(first()),
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 42, chk("PXN")).with(first()),
};

const TParamRow kKind18A[] = {
    in(u"TextRow1", ptString, 1, 36, chk("PXN")).with(first()),
};

const TParamRow kKind18B[] = {
    in(u"TextRow1", ptString, 1, 42, chk("PXN")).with(first()),
};

const TParamRow kKind19A[] = {
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 36, chk("PXN")).with(first()),
};

const TParamRow kKind19B[] = {
    std_Kind<0, 5>,
    in(u"TextRow2", ptString, 1, 42, chk("PXN")).with(first()),
};

// The amount cannot be negative in any series; the lower limit is 0.00.
const TParamRow kKind20A[] = {
    in(u"InputAmount", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"99999999.99").with(first()),
};

const TParamRow kKind20C[] = {
    in(u"InputAmount", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99"),
};

// Payment modes are single letters in which case matters: "I" and "i" are separate entries of the
// list. Series A has 19 of them, series B the 6 that its list below names.
const TParamRow kKind21A[] = {
    {.list = inputParam, .name = u"PaidMode", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"P", u"N", u"C", u"D", u"I", u"J", u"K", u"L", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p", u"q", u"r", u"s"}, .sep = first()},
};

const TParamRow kKind21B[] = {
    {.list = inputParam, .name = u"PaidMode", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"P", u"N", u"C", u"D", u"I", u"J"}, .sep = first()},
};

// Series C numbers its payment modes 0 to 5 instead of using letters, so a value valid for series
// A or B does not fit here.
const TParamRow kKind21C[] = {
    in(u"PaidMode", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5"),
};

// Neither output has a delimiter, so the amount follows directly on the one-character code: the
// code D and the amount 5.00 stand in the answer as D5.00.
const TParamRow kKind22A[] = {
    ped1(out(u"deviceCode", ptString, 1, 1, chk("PXN")).with(first())),
    pedR(out(u"outputAmount", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"99999999.99").with(first())),
};

// The code is a signed 32-bit number. "-2147483648" has 11 characters, which gives the maximum
// length used for ErrorCode in the series-C tables.
const TParamRow kKind22C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"AnswerField_01", ptString, 1, 218, chk("-")),
    out(u"AnswerField_02", ptString, 1, 218, chk("-")),
};

const TParamRow kKind23A[] = {
    in(u"InputText", ptString, 1, 46, chk("PX")).with(first()),
};

const TParamRow kKind23B[] = {
    in(u"InputText", ptString, 1, 36, chk("PX")).with(first()),
};

// An empty text is accepted in series C, while series A and B ask for at least one character.
const TParamRow kKind23C[] = {
    in(u"InputText", ptString, 0, 62, chk("PX")),
};

const TParamRow kKind24A[] = {
    fixed(u"Invoice", u"I").with(next()).notGenerated(),
};

const TParamRow kKind25A[] = {
    in(u"EIK", ptString, 9, 14, chk("PXN")).with(first()),
};

const TParamRow kKind25C[] = {
    in(u"EIK", ptString, 9, 14, chk("PXN")),
};

// Series A marks the type with one of three signs and permits an empty value, the minimum length
// being 0. Series B and C use a number from 0 to 3, so the values cannot be carried over between
// series.
const TParamRow kKind26A[] = {
    {.list = inputParam, .name = u"EIKType", .type = ptString, .minLength = 0, .maxLength = 1, .checks = chk("-"), .enums = {u"#", u"*", u"^"}, .sep = first()},
};

const TParamRow kKind26B[] = {
    in(u"EIKType", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3").with(first()),
};

const TParamRow kKind26C[] = {
    in(u"EIKType", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3"),
};

// The client fields, kinds 27 to 29 and 31 to 32, share a pattern: series A has its own shorter
// maximum for each, series B and C take 36 characters. Series C also accepts an empty text in all
// of them and leaves P out of the check letters.
const TParamRow kKind27A[] = {
    in(u"SellerName", ptString, 1, 26, chk("PXN")).with(first()),
};

const TParamRow kKind27B[] = {
    in(u"SellerName", ptString, 1, 36, chk("PXN")).with(first()),
};

const TParamRow kKind27C[] = {
    in(u"SellerName", ptString, 0, 36, chk("XN")),
};

const TParamRow kKind28A[] = {
    in(u"ReceiverName", ptString, 0, 26, chk("PXN")).with(first()),
};

const TParamRow kKind28B[] = {
    in(u"ReceiverName", ptString, 0, 36, chk("PXN")).with(first()),
};

const TParamRow kKind28C[] = {
    in(u"ReceiverName", ptString, 0, 36, chk("XN")),
};

const TParamRow kKind29A[] = {
    in(u"ClientName", ptString, 0, 26, chk("PXN")).with(first()),
};

const TParamRow kKind29B[] = {
    in(u"ClientName", ptString, 0, 36, chk("PXN")).with(first()),
};

const TParamRow kKind29C[] = {
    in(u"ClientName", ptString, 0, 36, chk("XN")),
};

const TParamRow kKind30A[] = {
    in(u"TaxNo", ptString, 10, 14, chk("PXN")).with(first()),
};

const TParamRow kKind30C[] = {
    in(u"TaxNo", ptString, 10, 14, chk("PXN")),
};

// In series A the two address lines differ in length, 28 characters here and 34 in kind 32; the
// other series use 36 for both.
const TParamRow kKind31A[] = {
    in(u"Address1", ptString, 0, 28, chk("PXN")).with(first()),
};

const TParamRow kKind31B[] = {
    in(u"Address1", ptString, 0, 36, chk("PXN")).with(first()),
};

const TParamRow kKind31C[] = {
    in(u"Address1", ptString, 0, 36, chk("XN")),
};

const TParamRow kKind32A[] = {
    in(u"Address2", ptString, 0, 34, chk("PXN")).with(first()),
};

const TParamRow kKind32B[] = {
    in(u"Address2", ptString, 0, 36, chk("PXN")).with(first()),
};

const TParamRow kKind32C[] = {
    in(u"Address2", ptString, 0, 36, chk("XN")),
};

// Series A and B share this row. Series A needs it because its operator fields in kind 35 have no
// UNP, while those of series B already contain one.
const TParamRow kKind33A[] = {
    in(u"UNP", ptString, 1, 21, chk("PXN")).with(next()),
};

const TParamRow kKind34A[] = {
    in(u"Target_PLU", ptInteger, 1, 10, chk("PUL")).limits(u"-999999999", u"999999999").with(first()),
};

// The sign is part of the value, so "-100000" with its 7 characters sets the maximum length.
// kItemAnswerC and the totals in kKind65C use the same upper bound of 100000; the numbers belong
// together.
const TParamRow kKind34C[] = {
    in(u"Target_PLU", ptInteger, 1, 7, chk("PTUL")).limits(u"-100000", u"100000"),
};

// Three fields in the order operator, password, till, each with a default. The password has at
// least 4 characters here and may be a single character in series B and C.
const TParamRow kKind35A[] = {
    in(u"OperatorNumber", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"16").preset(u"1").with(first()),
    in(u"OperatorPassword", ptString, 4, 8, chk("PXN")).preset(u"8461").with(next()),
    in(u"TillNumber", ptInteger, 1, 5, chk("PUL")).limits(u"1", u"99999").preset(u"1").with(next()),
};

// Differs from series A by up to 30 operators instead of 16 and by the UNP of exactly 21
// characters between password and till. A command built for series A therefore has one field less
// at this place, and positions counted after the password do not match.
const TParamRow kKind35B[] = {
    in(u"OperatorNumber", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"30").preset(u"1").with(first()),
    in(u"OperatorPassword", ptString, 1, 8, chk("PXN")).preset(kOneDigitOperatorPassword).with(next()),
    in(u"UNP", ptString, 21, 21, chk("PXN")).with(next()),
    in(u"TillNumber", ptInteger, 1, 5, chk("PUL")).limits(u"1", u"99999").preset(u"1").with(next()),
};

// Without presets: in series C the caller supplies operator, password and till.
const TParamRow kKind35C[] = {
    in(u"OperatorNumber", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"30"),
    in(u"OperatorPassword", ptString, 1, 8, chk("PXN")),
    in(u"TillNumber", ptInteger, 1, 5, chk("PTUL")).limits(u"1", u"99999"),
};

// Same four fields as kKind35B, with another default password and without P among the checks of
// the UNP. Only series B has a table of its own for this kind; series A reuses kKind35A and series
// C has none.
const TParamRow kKind36B[] = {
    in(u"OperatorNumber", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"30").preset(u"1").with(first()),
    in(u"OperatorPassword", ptString, 1, 8, chk("PXN")).preset(u"8461").with(next()),
    in(u"UNP", ptString, 21, 21, chk("XN")).with(next()),
    in(u"TillNumber", ptInteger, 1, 5, chk("PUL")).limits(u"1", u"99999").preset(u"1").with(next()),
};

const TParamRow kKind37A[] = {
    out(u"AllReceiptCount", ptString, 1, 11, chk("-")).with(first()),
    out(u"FiscalReceiptCount", ptString, 1, 11, chk("-")).with(next()),
};

// The list holds Latin A to H and then eight Cyrillic letters, 16 entries in all. Some look alike
// on screen, such as Latin A and Cyrillic А, but are different characters and compare as
// different. When editing, keep both alphabets and do not drop an entry as a duplicate.
const TParamRow kKind38A[] = {
    std_Kind<0, 3>,
    {.list = inputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("TXNE"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = first()},
};

// Series B lists the eight Cyrillic letters alone, so a Latin A is not in its list even though it
// looks the same.
const TParamRow kKind38B[] = {
    std_Kind<0, 3>,
    {.list = inputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("TXNE"), .enums = {u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = first()},
};

// A number from 1 to 8 here, whereas add_Std_TaxGroup asks for a letter in the same series. The
// two are not interchangeable in a series-C command.
const TParamRow kKind38C[] = {
    in(u"TaxGroup", ptInteger, 1, 1, chk("PTUL")).limits(u"1", u"8"),
};

// Both flags have no delimiter, so they go out side by side: ToPrint 1 and ToDisplay 0 give the
// text 10. The order of the rows is what tells them apart.
const TParamRow kKind39A[] = {
    in(u"ToPrint", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1").with(first()),
    in(u"ToDisplay", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1").with(first()),
};

// Series C puts the discount into the same kind, a type from 0 to 4 and its value as text of up to
// 11 characters. Both flags default to 0 here, while series A and B have no default for them.
const TParamRow kKind39C[] = {
    in(u"ToPrint", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1").preset(u"0"),
    in(u"ToDisplay", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1").preset(u"0"),
    in(u"Discount_Type", ptInteger, 1, 1, chk("TUL")).limits(u"0", u"4"),
    in(u"Discount_Value", ptString, 0, 11, chk("-")),
};

// Nine outputs: the subtotal, then one sum for each of the eight tax groups in the order A to H.
// The names carry the group, so the order of the rows must stay in step with the order in the
// answer.
const TParamRow kKind40A[] = {
    out(u"Subtotal", ptRealForCurrency, 1, 10, chk("-")).with(first()),
    out(u"SumTaxGroupA", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupB", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupC", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupD", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupE", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupF", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupG", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"SumTaxGroupH", ptRealForCurrency, 4, 10, chk("-")).limits(u"0.00", u"9999999.99").with(next()),
};

const TParamRow kKind41A[] = {
    in(u"LinesCount", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"99").preset(u"1").with(first()),
};

const TParamRow kKind41C[] = {
    in(u"LinesCount", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"99").preset(u"1"),
};

const TParamRow kKind42A[] = {
    in(u"Font", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3").preset(u"0").with(first()),
};

const TParamRow kKind43A[] = {
    {.list = inputParam, .name = u"Flags", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PE"), .enums = {u"B", u"H", u"I"}, .sep = first()},
};

// One status character and three amounts, shared by series A and B. Series C has the same field
// names but a numeric ErrorCode, so code that reads the fields by name still has to treat the
// first one by series.
const TParamRow kKind44A[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("PTXN")).with(first()),
    out(u"CashSum", ptRealForCurrency, 4, 12, chk("TUL")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"ServIn", ptRealForCurrency, 4, 12, chk("TUL")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"ServOut", ptRealForCurrency, 4, 12, chk("TUL")).limits(u"0.00", u"999999999.99").with(next()),
};

const TParamRow kKind44C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"CashSum", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"ServIn", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"ServOut", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
};

const TParamRow kKind45A[] = {
    in(u"Amount", ptRealForCurrency, 1, 11, chk("PUL")).limits(u"-99999999.99", u"99999999.99").with(first()),
};

// Series C takes amounts from 0.01 upwards and has AmountType, 0 to 3, in front. In series A and B
// a negative amount is allowed and there is no type field.
const TParamRow kKind45C[] = {
    in(u"AmountType", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3"),
    in(u"Amount", ptRealForCurrency, 1, 12, chk("PUL")).limits(u"0.01", u"999999999.99"),
};

const TParamRow kKind46A[] = {
    {.list = inputParam, .name = u"BarcodeType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"1", u"2", u"3", u"4", u"5", u"D", u"Q", u"R"}, .sep = first()},
};

const TParamRow kKind46C[] = {
    in(u"BarcodeType", ptInteger, 1, 1, chk("PTUL")).limits(u"1", u"7"),
};

const TParamRow kKind47A[] = {
    {.list = inputParam, .name = u"Alignment", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"L", u"R", u"C"}, .sep = first()},
};

// Barcode data may have up to 218 characters in series A and 400 in series C. Series B has no
// table for kinds 46, 47 and 48, so adding them there succeeds without adding a parameter.
const TParamRow kKind48A[] = {
    in(u"BarcodeData", ptString, 1, 218, chk("PXN")).with(first()),
};

const TParamRow kKind48C[] = {
    in(u"BarcodeData", ptString, 1, 400, chk("PXN")),
};

const TParamRow kKind49A[] = {
    {.list = inputParam, .name = u"LineType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"1", u"2", u"3", u"4"}, .sep = first()},
};

// Series B stops at line type 3; series A and C also have 4.
const TParamRow kKind49B[] = {
    {.list = inputParam, .name = u"LineType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"1", u"2", u"3"}, .sep = first()},
};

const TParamRow kKind49C[] = {
    {.list = inputParam, .name = u"LineType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"1", u"2", u"3", u"4"}},
};

// A variant of the line command: the letter W in the place of the line type, followed by a mask
// digit from 0 to 3, without a delimiter between them. W with mask 2 gives W2.
const TParamRow kKind50A[] = {
    fixed(u"LineType", u"W").with(first()),
    {.list = inputParam, .name = u"Linemask", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"0", u"1", u"2", u"3"}, .sep = first()},
};

// The builder row inserts the eight tax values in the middle, which makes 11 outputs: one before,
// eight, two after. The series is written into the row itself and does not follow the column of
// kKinds, so each of the three tables has to name its own series.
const TParamRow kKind51A[] = {
    out(u"CanVd", ptInteger, 1, 1, chk("P")).limits(u"0", u"1").with(first()),
    std_Builder<seriaA, add_Std_TaxValues>,
    out(u"Inv", ptString, 4, 10, chk("P")).with(next()),
    out(u"InvNumber", ptInteger, 1, 10, chk("P")).with(next()),
};

// Series B starts with a status character and ends with fReceiptType, neither of which series A
// has: 13 outputs in all.
const TParamRow kKind51B[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("PTXN")).with(first()),
    out(u"CanVd", ptInteger, 1, 1, chk("-")).limits(u"0", u"1").with(next()),
    std_Builder<seriaB, add_Std_TaxValues>,
    out(u"Inv", ptString, 4, 10, chk("-")).with(next()),
    out(u"InvNumber", ptInteger, 1, 10, chk("-")).with(next()),
    out(u"fReceiptType", ptInteger, 1, 10, chk("-")).with(next()),
};

// Twelve outputs in series C. There is no CanVd, the invoice flag is a number, and the invoice
// number is called InvNmb instead of InvNumber, so a lookup by the name of the other series finds
// nothing here.
const TParamRow kKind51C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    std_Builder<seriaC, add_Std_TaxValues>,
    out(u"Inv", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1"),
    out(u"InvNmb", ptString, 1, 10, chk("-")),
    out(u"fStorno", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1"),
};

// Series A keeps the number of the reversed document in this kind, next to the type letter. Series
// B and C keep it in kind 54, so a command that uses both kinds gets the number once in each
// series.
const TParamRow kKind52A[] = {
    {.list = inputParam, .name = u"Storno_Type", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"E", u"R", u"T"}, .sep = next()},
    in(u"Storno_DocumentNumber", ptInteger, 1, 11, chk("P")).limits(u"", u"2147483647").with(first()),
};

// The types are digits in series B and C and the letters E, R and T in series A.
const TParamRow kKind52B[] = {
    {.list = inputParam, .name = u"Storno_Type", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"0", u"1", u"2"}, .sep = next()},
};

const TParamRow kKind52C[] = {
    {.list = inputParam, .name = u"Storno_Type", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"0", u"1", u"2"}},
};

const TParamRow kKind53A[] = {
    out(u"AllReceiptCount", ptString, 1, 11, chk("-")).with(first()),
    out(u"StornoReceiptCount", ptString, 1, 11, chk("-")).with(next()),
};

const TParamRow kKind53C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"SlipNumber", ptInteger, 1, 7, chk("PTUL")).limits(u"1", u"9999999"),
};

// Begins with the UNP where series B and C begin with the document number, which series A already
// has from kind 52. The date and time has exactly 12 characters here, 10 to 12 in series B and 17
// to 21 in series C.
const TParamRow kKind54A[] = {
    in(u"Storno_UNP", ptString, 1, 21, chk("PXN")).with(next()),
    in(u"Storno_DateTime", ptString, 12, 12, chk("PXN")).with(next()),
    in(u"Storno_FMNumber", ptString, 8, 8, chk("PXN")).with(next()),
};

const TParamRow kKind54B[] = {
    in(u"Storno_DocumentNumber", ptInteger, 1, 11, chk("P")).limits(u"", u"2147483647").with(next()),
    in(u"Storno_DateTime", ptString, 10, 12, chk("PXN")).with(next()),
    in(u"Storno_FMNumber", ptString, 8, 8, chk("PXN")).with(next()),
};

const TParamRow kKind54C[] = {
    in(u"Storno_DocumentNumber", ptInteger, 1, 11, chk("P")).limits(u"", u"2147483647"),
    in(u"Storno_DateTime", ptString, 17, 21, chk("PXN")),
    in(u"Storno_FMNumber", ptString, 8, 8, chk("PXN")),
};

const TParamRow kKind55A[] = {
    fixed(u"Invoice", u"I").with(next()).notGenerated(),
    in(u"InvoiceNumber", ptString, 1, 218, chk("P")).with(first()),
};

// The reason for the reversal is part of this kind in series B. In series A it is a kind of its
// own, 56, with a sharp sign in front; series B has no kind 56, which keeps the reason from being
// added twice.
const TParamRow kKind55B[] = {
    fixed(u"Invoice", u"I").with(next()).notGenerated(),
    in(u"InvoiceNumber", ptString, 1, 218, chk("P")).with(first()),
    in(u"Storno_Reason", ptString, 1, 30, chk("PXN")).with(next()),
};

const TParamRow kKind56A[] = {
    std_Kind<0, 2>,
    in(u"Storno_Reason", ptString, 1, 30, chk("PXN")).with(first()),
};

// Ten outputs: the closure number, the total and eight sums by tax group.
const TParamRow kKind57A[] = {
    out(u"Closure", ptInteger, 1, 4, chk("PTUL")).limits(u"1", u"2147483647").with(first()),
    out(u"FMTotal", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_A", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_B", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_C", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_D", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_E", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_F", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_G", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
    out(u"TotalSum_H", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99").with(next()),
};

// Eighteen outputs: the code, the report number, eight sales sums and eight reversal sums. There
// is no FMTotal in series C. All eight groups of the first set come before the second set, so
// StornoSum_A is the eleventh field and does not follow TotalSum_A.
const TParamRow kKind57C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"nRep", ptInteger, 1, 4, chk("PTUL")).limits(u"1", u"3650"),
    out(u"TotalSum_A", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_B", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_C", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_D", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_E", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_F", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_G", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TotalSum_H", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_A", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_B", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_C", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_D", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_E", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_F", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_G", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"StornoSum_H", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
};

// The option defaults to "0", the other choice being "2". Series C uses the letters X and Z and
// has no default, so there the caller has to choose.
const TParamRow kKind58A[] = {
    {.list = inputParam, .name = u"Option", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .value = u"0", .enums = {u"0", u"2"}, .sep = first()},
};

const TParamRow kKind58C[] = {
    {.list = inputParam, .name = u"Option", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"X", u"Z"}},
};

const TParamRow kKind59A[] = {
    fixed(u"WithoutClearOpInfo", u"N").with(first()),
};

const TParamRow kKind60A[] = {
    in(u"StartNumber", ptInteger, 1, 11, chk("PTUL")).limits(u"1", u"2147483647").with(first()),
    in(u"EndNumber", ptInteger, 1, 11, chk("PTUL")).limits(u"1", u"2147483647").with(next()),
};

const TParamRow kKind60C[] = {
    in(u"StartNumber", ptInteger, 1, 1, chk("TUL")).limits(u"1", u"2147483647"),
    in(u"EndNumber", ptInteger, 1, 1, chk("TUL")).limits(u"1", u"2147483647"),
};

// The first date may be as short as 2 characters while the second has exactly 6, so a shortened
// start date fits and a shortened end date does not. Series C wants 8 characters for both.
const TParamRow kKind61A[] = {
    in(u"FromDate", ptString, 2, 6, chk("PXN")).with(first()),
    in(u"ToDate", ptString, 6, 6, chk("XN")).with(next()),
};

const TParamRow kKind61C[] = {
    in(u"FromDate", ptString, 8, 8, chk("PXN")),
    in(u"ToDate", ptString, 8, 8, chk("XN")),
};

const TParamRow kKind62A[] = {
    {.list = inputParam, .name = u"Option", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PE"), .enums = {u"S", u"P"}, .sep = first()},
};

// Item numbers are text with numeric limits here and true integers in series C, where the range
// ends at 3000.
const TParamRow kKind63A[] = {
    in(u"StartPLU", ptString, 1, 11, chk("PXN")).limits(u"1", u"999999999").with(first()),
    in(u"EndPLU", ptString, 1, 11, chk("PXN")).limits(u"1", u"999999999").with(next()),
};

const TParamRow kKind63C[] = {
    in(u"StartPLU", ptInteger, 1, 4, chk("TUL")).limits(u"1", u"3000"),
    in(u"EndPLU", ptInteger, 1, 4, chk("TUL")).limits(u"1", u"3000"),
};

const TParamRow kKind64A[] = {
    fixed(u"Option", u"I").with(first()),
};

const TParamRow kKind64C[] = {
    fixed(u"Option", u"I"),
};

const TParamRow kKind65A[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("-")).with(first()),
    out(u"Total", ptInteger, 1, 11, chk("-")).limits(u"0", u"2147483647").with(next()),
    out(u"Prog", ptInteger, 1, 11, chk("-")).limits(u"0", u"2147483647").with(next()),
    out(u"Len", ptInteger, 1, 11, chk("-")).limits(u"0", u"2147483647").with(next()),
};

// The bounds mirror other series-C tables: 100000 is the highest item number in kItemAnswerC and
// 72 the longest name in kItemNameC. Raising one of them means looking at the other.
const TParamRow kKind65C[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"Total", ptInteger, 1, 6, chk("T")).limits(u"0", u"100000"),
    out(u"Prog", ptInteger, 1, 6, chk("T")).limits(u"0", u"100000"),
    out(u"Len", ptInteger, 1, 2, chk("T")).limits(u"0", u"72"),
};

const TParamRow kKind66A[] = {
    fixed(u"Option", u"P").with(first()),
};

const TParamRow kKind66C[] = {
    fixed(u"Option", u"P"),
};

// The 19 payment modes of kKind21A without P, N, C and D, which leaves 15.
const TParamRow kPaymentOptionA[] = {
    {.list = inputParam, .name = u"Option", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"I", u"J", u"K", u"L", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p", u"q", u"r", u"s"}, .sep = first()},
};

// The modes of kKind21B without P. Series C has no table for this option, and its builder then
// adds nothing.
const TParamRow kPaymentOptionB[] = {
    {.list = inputParam, .name = u"Option", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"N", u"C", u"D", u"I", u"J"}, .sep = first()},
};

const TParamRow kItemGroupA[] = {
    in(u"Group", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"99").with(next()),
};

// Groups run from 1 to 9 in series B and from 1 to 99 in series A and C. kItemAnswerB repeats the
// same bound for the answer.
const TParamRow kItemGroupB[] = {
    in(u"Group", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"9").with(next()),
};

const TParamRow kItemGroupC[] = {
    in(u"Group", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"99"),
};

const TParamRow kItemPriceA[] = {
    in(u"SinglePrice", ptRealForCurrency, 1, 9, chk("PTUL")).limits(u"0.00", u"999999.99").with(next()),
};

// Series C sends a price type, 0 to 2, before the price. The maximum length of 10 is that of
// "9999999.99"; series A and B stop at "999999.99", 9 characters.
const TParamRow kItemPriceC[] = {
    in(u"PriceType", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"2"),
    in(u"SinglePrice", ptRealForCurrency, 1, 10, chk("PTUL")).limits(u"0.00", u"9999999.99"),
};

const TParamRow kItemQuantityA[] = {
    in(u"Quantity", ptRealForQuantity, 1, 10, chk("PTUL")).limits(u"0.000", u"99999.999").with(first()),
};

// AddQty is an ordinary input with the default A, not a fixed row, so no list of permitted values
// stands behind it. The quantity starts at 0.001 and defaults to 1.000, while series A and B
// accept 0.000 and give no default.
const TParamRow kItemQuantityC[] = {
    in(u"AddQty", ptString, 1, 1, chk("-")).preset(u"A"),
    in(u"Quantity", ptRealForQuantity, 1, 9, chk("PTUL")).limits(u"0.001", u"99999.999").preset(u"1.000"),
};

// Names may have 36 characters in series A, 22 in series B and 72 in series C, so a name that fits
// one series may be too long for another.
const TParamRow kItemNameA[] = {
    in(u"ItemName", ptString, 1, 36, chk("PXN")).with(next()),
};

const TParamRow kItemNameB[] = {
    in(u"ItemName", ptString, 1, 22, chk("PXN")).with(next()),
};

const TParamRow kItemNameC[] = {
    in(u"ItemName", ptString, 1, 72, chk("PXN")),
};

const TParamRow kTaxGroupA[] = {
    {.list = inputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("TXNE"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = first()},
};

const TParamRow kTaxGroupB[] = {
    {.list = inputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("TXNE"), .enums = {u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = first()},
};

// Letters of both alphabets as in series A, but with P instead of T among the checks and with the
// default delimiter form of series C.
const TParamRow kTaxGroupC[] = {
    {.list = inputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}},
};

// Every row carries next(), so the table is meant to continue a list: kKind51A puts CanVd in front
// of it.
const TParamRow kTaxValuesA[] = {
    out(u"TaxA", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxB", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxC", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxD", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxE", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxF", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxG", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxH", ptRealForCurrency, 4, 10, chk("P")).limits(u"0.00", u"9999999.99").with(next()),
};

const TParamRow kTaxValuesB[] = {
    out(u"TaxA", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(first()),
    out(u"TaxB", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxC", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxD", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxE", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxF", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxG", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
    out(u"TaxH", ptRealForCurrency, 4, 10, chk("PTUL")).limits(u"0.00", u"9999999.99").with(next()),
};

// The sums are declared without check letters in series C, unlike series A and B. The names TaxA
// to TaxH are the same in all three tables, so they can be read by name whatever the series.
const TParamRow kTaxValuesC[] = {
    out(u"TaxA", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxB", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxC", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxD", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxE", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxF", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxG", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
    out(u"TaxH", ptRealForCurrency, 1, 12, chk("-")).limits(u"0.00", u"999999999.00"),
};

const TParamRow kDateTimeRangeA[] = {
    in(u"From_DateTime", ptString, 6, 12, chk("PXN")).with(first()),
    in(u"To_DateTime", ptString, 6, 12, chk("PXN")).with(next()),
};

// Series C writes date and time in a longer form, 17 to 23 characters against 6 to 12, and leaves
// P out of the checks for both ends of the range.
const TParamRow kDateTimeRangeC[] = {
    in(u"From_DateTime", ptString, 17, 23, chk("XN")),
    in(u"To_DateTime", ptString, 17, 23, chk("XN")),
};

// Twelve document types with A as the default. Series B permits A alone, and its row continues a
// list with next() where this one has no delimiter.
const TParamRow kDocumentTypeA[] = {
    {.list = inputParam, .name = u"DocumentType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXN"), .value = u"A", .enums = {u"A", u"F", u"V", u"C", u"N", u"I", u"O", u"R", u"S", u"P", u"X", u"Z"}, .sep = first()},
};

const TParamRow kDocumentTypeB[] = {
    {.list = inputParam, .name = u"DocumentType", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXN"), .value = u"A", .enums = {u"A"}, .sep = next()},
};

const TParamRow kErrorCodeA[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("P")).with(first()),
};

// The same signed 32-bit range as the other series-C codes. Both command-255 builders at the end
// of the file take their ErrorCode from this table through add_Std_ErrorCode.
const TParamRow kErrorCodeC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PT")).limits(u"-2147483648", u"2147483647"),
};

// The status character and PLU have no delimiter between them, and the remaining seven fields
// follow with next(). kItemAnswerB is the same table except for the limit of Group, 9 instead of
// 99, so a change to any other row belongs in both.
const TParamRow kItemAnswerA[] = {
    ped1(out(u"ErrorCode", ptString, 1, 1, chk("PXN")).with(first())),
    pedR(out(u"PLU", ptString, 1, 9, chk("-")).with(first())),
    {.list = outputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("E"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = next()},
    out(u"Group", ptInteger, 1, 2, chk("TUL")).limits(u"1", u"99").with(next()),
    out(u"SinglePrice", ptRealForCurrency, 1, 9, chk("-")).limits(u"0.00", u"99999.999").with(next()),
    out(u"Total", ptRealForCurrency, 1, 9, chk("-")).limits(u"0.00", u"99999.999").with(next()),
    out(u"Sold", ptRealForQuantity, 4, 9, chk("-")).limits(u"0.000", u"99999.999").with(next()),
    out(u"Available", ptRealForQuantity, 1, 9, chk("-")).limits(u"0.000", u"99999.999").with(next()),
    out(u"ItemName", ptString, 1, 218, chk("-")).with(next()),
};

const TParamRow kItemAnswerB[] = {
    ped1(out(u"ErrorCode", ptString, 1, 1, chk("PXN")).with(first())),
    pedR(out(u"PLU", ptString, 1, 9, chk("-")).with(first())),
    {.list = outputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("E"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}, .sep = next()},
    out(u"Group", ptInteger, 1, 2, chk("TUL")).limits(u"1", u"9").with(next()),
    out(u"SinglePrice", ptRealForCurrency, 1, 9, chk("-")).limits(u"0.00", u"99999.999").with(next()),
    out(u"Total", ptRealForCurrency, 1, 9, chk("-")).limits(u"0.00", u"99999.999").with(next()),
    out(u"Sold", ptRealForQuantity, 4, 9, chk("-")).limits(u"0.000", u"99999.999").with(next()),
    out(u"Available", ptRealForQuantity, 1, 9, chk("-")).limits(u"0.000", u"99999.999").with(next()),
    out(u"ItemName", ptString, 1, 218, chk("-")).with(next()),
};

// Sixteen outputs. Compared with series A and B there are also a department, a price type, four
// barcodes and a measurement unit, and PLU is a number from 1 to 100000. Barcodes may be empty,
// their minimum length being 0.
const TParamRow kItemAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PT")).limits(u"-2147483648", u"2147483647"),
    out(u"PLU", ptInteger, 1, 7, chk("PTUL")).limits(u"1", u"100000"),
    {.list = outputParam, .name = u"TaxGroup", .type = ptString, .minLength = 1, .maxLength = 1, .checks = chk("PXNE"), .enums = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"А", u"Б", u"В", u"Г", u"Д", u"Е", u"Ж", u"З"}},
    out(u"Department", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"),
    out(u"Group", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"99"),
    out(u"PriceType", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"2"),
    out(u"SinglePrice", ptRealForCurrency, 1, 10, chk("PTUL")).limits(u"0.00", u"9999999.99"),
    out(u"Total", ptRealForCurrency, 1, 11, chk("-")).limits(u"0.00", u"9999999.999"),
    out(u"Sold", ptRealForQuantity, 4, 9, chk("-")).limits(u"0.000", u"99999.999"),
    out(u"Available", ptRealForQuantity, 1, 9, chk("-")).limits(u"0.000", u"99999.999"),
    out(u"Barcode_01", ptString, 0, 13, chk("-")),
    out(u"Barcode_02", ptString, 0, 13, chk("-")),
    out(u"Barcode_03", ptString, 0, 13, chk("-")),
    out(u"Barcode_04", ptString, 0, 13, chk("-")),
    out(u"ItemName", ptString, 1, 72, chk("-")),
    out(u"MeasurementUnit", ptInteger, 0, 2, chk("-")).limits(u"0", u"19"),
};

// The rates are text fields with doubled letters as names, AA to HH, followed by a six-character
// date. Series C calls them TaxA to TaxH and declares them as numbers from 0.00 to 100.00, so
// neither names nor types match across the series.
const TParamRow kTaxRatesAnswerA[] = {
    ped1(out(u"ErrorCode", ptString, 1, 1, chk("PXN")).with(first())),
    pedR(out(u"AA", ptString, 0, 5, chk("-")).with(first())),
    out(u"BB", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"CC", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"DD", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"EE", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"FF", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"GG", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"HH", ptString, 1, 2, chk("PXN")).with(next()),
    out(u"DDMMYY", ptString, 6, 6, chk("PXN")).with(next()),
};

const TParamRow kTaxRatesAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"nZreport", ptInteger, 1, 11, chk("PT")).limits(u"0", u"2147483647"),
    out(u"TaxA", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxB", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxC", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxD", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxE", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxF", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxG", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"TaxH", ptRealForCurrency, 4, 12, chk("PUL")).limits(u"0.00", u"100.00"),
    out(u"EntDate", ptString, 1, 8, chk("-")),
};

// Tax sums are plain text of up to 13 characters here, without numeric limits. In series C they
// are amounts between 0.00 and 999999999.99. The date has 6 characters here and 8 in series C.
const TParamRow kLastFiscRecordAnswerA[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("-")).with(first()),
    out(u"LastFRecordNumber", ptString, 1, 4, chk("-")).limits(u"0", u"").with(next()),
    out(u"TaxA", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxB", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxC", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxD", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxE", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxF", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxG", ptString, 1, 13, chk("-")).with(next()),
    out(u"TaxH", ptString, 1, 13, chk("-")).with(next()),
    out(u"Date", ptString, 6, 6, chk("-")).with(next()),
};

const TParamRow kLastFiscRecordAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"LastFRecordNumber", ptInteger, 1, 4, chk("PTUL")).limits(u"1", u"3650"),
    out(u"TaxA", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxB", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxC", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxD", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxE", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxF", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxG", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"TaxH", ptRealForCurrency, 4, 12, chk("-")).limits(u"0.00", u"999999999.99"),
    out(u"Date", ptString, 8, 8, chk("-")),
};

// Line2 is set off by a line feed instead of the separator used by the fields before it, so a name
// of two lines arrives as two fields.
const TParamRow kDepartmentAnswerA[] = {
    ped1(out(u"OutputCode", ptString, 1, 1, chk("PTXN")).with(first())),
    pedR(out(u"TaxGroup", ptString, 1, 15, chk("-")).with(first())),
    out(u"RecSales", ptInteger, 1, 11, chk("-")).limits(u"", u"2147483647").with(next()),
    out(u"RecSum", ptRealForCurrency, 1, 9, chk("-")).with(next()),
    out(u"TotSales", ptInteger, 1, 11, chk("-")).limits(u"", u"2147483647").with(next()),
    out(u"TotSum", ptRealForCurrency, 1, 9, chk("-")).with(next()),
    out(u"Line1", ptString, 1, 218, chk("-")).with(next()),
    out(u"Line2", ptString, 1, 218, chk("-")).with(before(u"\n")),
};

// Close to series A, but the first field is called ErrorCode instead of OutputCode and both sales
// counters are text instead of integers. Code shared by the two series cannot rely on either.
const TParamRow kDepartmentAnswerB[] = {
    ped1(out(u"ErrorCode", ptString, 1, 1, chk("PTXN")).with(first())),
    pedR(out(u"TaxGroup", ptString, 1, 1, chk("-")).with(first())),
    out(u"RecSales", ptString, 1, 218, chk("-")).with(next()),
    out(u"RecSum", ptRealForCurrency, 1, 9, chk("-")).with(next()),
    out(u"TotSales", ptString, 1, 218, chk("-")).with(next()),
    out(u"TotSum", ptRealForCurrency, 1, 9, chk("-")).with(next()),
    out(u"Line1", ptString, 1, 218, chk("-")).with(next()),
    out(u"Line2", ptString, 1, 218, chk("-")).with(before(u"\n")),
};

// Adds a price and a second pair of counter and sum, StTotSales and StTotSum, and has one name
// field where series A and B have two lines.
const TParamRow kDepartmentAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PTUL")).limits(u"-2147483648", u"2147483647"),
    out(u"TaxGr", ptString, 1, 1, chk("PX")),
    out(u"Price", ptRealForCurrency, 1, 12, chk("PTUL")).limits(u"0.00", u"999999999.00"),
    out(u"TotSales", ptInteger, 1, 11, chk("PT")).limits(u"0", u"2147483647"),
    out(u"TotSum", ptRealForCurrency, 1, 12, chk("P")).limits(u"0.00", u"999999999.00"),
    out(u"StTotSales", ptInteger, 1, 11, chk("PT")).limits(u"0", u"2147483647"),
    out(u"StTotSum", ptRealForCurrency, 1, 12, chk("P")).limits(u"0.00", u"999999999.00"),
    out(u"DepartmentName", ptString, 0, 218, chk("-")),
};

// Six outputs without a status code, the device name coming first. Series C starts with ErrorCode
// and splits the firmware into revision, date and time, so the same position means something else
// there.
const TParamRow kDiagnosticAnswerA[] = {
    out(u"DeviceName", ptString, 1, 218, chk("P")).with(first()),
    out(u"Firmware", ptString, 1, 218, chk("-")).with(next()),
    out(u"CheckSum", ptString, 1, 218, chk("-")).with(next()),
    out(u"Switches", ptString, 1, 16, chk("-")).with(next()),
    out(u"SerialNumber", ptString, 8, 8, chk("-")).with(next()),
    out(u"FiscalMemoryNumber", ptString, 8, 8, chk("-")).with(next()),
};

const TParamRow kDiagnosticAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PT")).limits(u"-2147483648", u"2147483647"),
    out(u"DeviceName", ptString, 1, 255, chk("P")),
    out(u"FirmwareRevision", ptString, 1, 255, chk("P")),
    out(u"FirmwareDate", ptString, 1, 255, chk("P")),
    out(u"FirmwareTime", ptString, 1, 4, chk("P")),
    out(u"CheckSum", ptString, 1, 4, chk("P")),
    out(u"Switches", ptString, 1, 8, chk("P")),
    out(u"SerialNumber", ptString, 1, 8, chk("P")),
    out(u"FiscalMemoryNumber", ptString, 1, 8, chk("P")),
};

// Seventeen optional text fields, each with a minimum length of 0. All of them carry next(), so
// the table has no opening field of its own; series B below opens with ErrorCode instead.
const TParamRow kDataFieldsA[] = {
    out(u"DataField_01", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_02", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_03", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_04", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_05", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_06", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_07", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_08", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_09", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_10", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_11", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_12", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_13", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_14", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_15", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_16", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_17", ptString, 0, 218, chk("-")).with(next()),
};

const TParamRow kDataFieldsB[] = {
    out(u"ErrorCode", ptString, 1, 1, chk("P")).with(first()),
    out(u"DataField_01", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_02", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_03", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_04", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_05", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_06", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_07", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_08", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_09", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_10", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_11", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_12", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_13", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_14", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_15", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_16", ptString, 0, 218, chk("-")).with(next()),
    out(u"DataField_17", ptString, 0, 218, chk("-")).with(next()),
};

// Each field after the first has its tab in front, so there is none after the last. The tables of
// series C use the form with the tab after the value. Series A has no client answer at all.
const TParamRow kClientAnswerB[] = {
    out(u"Value", ptString, 1, 14, chk("-")).with(first()),
    out(u"EIK_Type", ptInteger, 0, 3, chk("-")).with(before(u"\t")),
    out(u"Receiver", ptString, 0, 36, chk("-")).with(before(u"\t")),
    out(u"Client", ptString, 0, 36, chk("-")).with(before(u"\t")),
    out(u"TaxNo", ptString, 10, 14, chk("-")).with(before(u"\t")),
    out(u"Address_1", ptString, 0, 36, chk("-")).with(before(u"\t")),
    out(u"Address_2", ptString, 0, 36, chk("-")).with(before(u"\t")),
};

const TParamRow kClientAnswerC[] = {
    out(u"ErrorCode", ptInteger, 1, 11, chk("PT")).limits(u"-2147483648", u"2147483647"),
    out(u"ClientNumber", ptInteger, 0, 4, chk("PTUL")).limits(u"1", u"1000"),
    out(u"ClientName", ptString, 1, 36, chk("PXN")),
    out(u"TypeTAXNumver", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3"),
    out(u"TAXNumber", ptString, 9, 13, chk("PXN")),
    out(u"RecieverName", ptString, 1, 36, chk("PXN")),
    out(u"VATNumber", ptString, 1, 14, chk("PXN")),
    out(u"Address_01", ptString, 1, 36, chk("PXN")),
    out(u"Address_02", ptString, 1, 36, chk("PXN")),
};

// clang-format on

struct TSeriesParams {
    // One column for each series, in the order A, B, C, which load_SeriesParams relies on. The
    // spans refer to the constant tables above and own nothing; an empty span means that the
    // series has nothing to add. In kKinds the position of an entry is the number of its kind, so
    // a new entry goes at the end, together with a higher lastStdParamKind. The size check notices
    // a missing entry but not two that were swapped.
    std::span<const TParamRow> a, b, c;
};

// clang-format off
const TSeriesParams kKinds[] = {
    {kKind0A, kKind0A, kKind0A}, // 0
    {kKind1A, kKind1A, kKind1A}, // 1
    {kKind2A, kKind2A, kKind2A}, // 2
    {kKind3A, kKind3A, kKind3A}, // 3
    {kKind4A, kKind4A, kKind4A}, // 4
    {kKind5A, kKind5A, kKind5A}, // 5
    {kKind6A, kKind6B, {}}, // 6
    {kKind7A, kKind7B, kKind7C}, // 7
    {kKind8A, kKind8B, {}}, // 8
    {kKind9A, kKind9A, {}}, // 9
    {kKind10A, kKind10A, kKind10C}, // 10
    {kKind11A, kKind11A, {}}, // 11
    {kKind12A, kKind12B, kKind12C}, // 12
    {kKind13A, kKind13A, kKind13C}, // 13
    {kKind14A, kKind14A, kKind14C}, // 14
    {kKind15A, kKind15A, {}}, // 15
    {kKind16A, kKind16A, {}}, // 16
    {kKind17A, kKind17B, {}}, // 17
    {kKind18A, kKind18B, {}}, // 18
    {kKind19A, kKind19B, {}}, // 19
    {kKind20A, kKind20A, kKind20C}, // 20
    {kKind21A, kKind21B, kKind21C}, // 21
    {kKind22A, kKind22A, kKind22C}, // 22
    {kKind23A, kKind23B, kKind23C}, // 23
    {kKind24A, kKind24A, {}}, // 24
    {kKind25A, kKind25A, kKind25C}, // 25
    {kKind26A, kKind26B, kKind26C}, // 26
    {kKind27A, kKind27B, kKind27C}, // 27
    {kKind28A, kKind28B, kKind28C}, // 28
    {kKind29A, kKind29B, kKind29C}, // 29
    {kKind30A, kKind30A, kKind30C}, // 30
    {kKind31A, kKind31B, kKind31C}, // 31
    {kKind32A, kKind32B, kKind32C}, // 32
    {kKind33A, kKind33A, {}}, // 33
    {kKind34A, kKind34A, kKind34C}, // 34
    {kKind35A, kKind35B, kKind35C}, // 35
    {kKind35A, kKind36B, {}}, // 36
    {kKind37A, kKind37A, {}}, // 37
    {kKind38A, kKind38B, kKind38C}, // 38
    {kKind39A, kKind39A, kKind39C}, // 39
    {kKind40A, kKind40A, {}}, // 40
    {kKind41A, kKind41A, kKind41C}, // 41
    {kKind42A, {}, {}}, // 42
    {kKind43A, {}, {}}, // 43
    {kKind44A, kKind44A, kKind44C}, // 44
    {kKind45A, kKind45A, kKind45C}, // 45
    {kKind46A, {}, kKind46C}, // 46
    {kKind47A, {}, {}}, // 47
    {kKind48A, {}, kKind48C}, // 48
    {kKind49A, kKind49B, kKind49C}, // 49
    {kKind50A, {}, {}}, // 50
    {kKind51A, kKind51B, kKind51C}, // 51
    {kKind52A, kKind52B, kKind52C}, // 52
    {kKind53A, kKind53A, kKind53C}, // 53
    {kKind54A, kKind54B, kKind54C}, // 54
    {kKind55A, kKind55B, {}}, // 55
    {kKind56A, {}, {}}, // 56
    {kKind57A, kKind57A, kKind57C}, // 57
    {kKind58A, kKind58A, kKind58C}, // 58
    {kKind59A, {}, {}}, // 59
    {kKind60A, kKind60A, kKind60C}, // 60
    {kKind61A, kKind61A, kKind61C}, // 61
    {kKind62A, kKind62A, {}}, // 62
    {kKind63A, kKind63A, kKind63C}, // 63
    {kKind64A, kKind64A, kKind64C}, // 64
    {kKind65A, kKind65A, kKind65C}, // 65
    {kKind66A, kKind66A, kKind66C}, // 66
};
// clang-format on
static_assert(std::size(kKinds) == lastStdParamKind + 1);

// Loads the rows of the series onto the command; a series with none adds nothing.
bool load_SeriesParams(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, const TSeriesParams& params)
{
    // An unknown series counts as having nothing to add and is therefore a success. This test also
    // has to come before the lookup below, where the series serves as an index.
    if (series < seriaA || series > seriaC)
        return true;
    // Series A, B and C have the values 1, 2 and 3, so subtracting 1 gives positions 0, 1 and 2:
    // series C reads rows[2], which is params.c.
    const std::span<const TParamRow> rows[] = {params.a, params.b, params.c};
    // Checked before the command pointer, so a null command does no harm when there is nothing to
    // add: kind 6 in series C gives true, kind 7 in series C gives false.
    if (rows[series - 1].empty())
        return true;
    // A null command with rows to load gives false and the loader is not called.
    return targetCommand && TDescriptionLoader(core).load_Params(*targetCommand, rows[series - 1]);
}

} // namespace

// Adds the parameters of one kind to the command. True means that the rows went in or that the
// series has none for this kind, so it does not prove that a parameter was added. Kind 42 in
// series B, for example, answers true and changes nothing. False stands for an unknown kind, a
// missing command, a refused row or an exception.
bool add_StdParam(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, TStdParamKind kind)
{
    // Protects the lookup in kKinds. The table has exactly lastStdParamKind + 1 entries, so the
    // last kind, 66, is still a valid index.
    if (kind > lastStdParamKind)
        return false;
    try {
        // The separators are the same in every series, series 0 included.
        return load_SeriesParams(kind < 6 ? seriaA : series, core, targetCommand, kKinds[kind]);
    } catch (...) {
        // An exception ends here as a logged false, so a nested kind behaves towards its caller
        // like a refused row.
        log_CaughtException(QStringLiteral("add_StdParam %1").arg(int(kind)), core.errContainer());
        return false;
    }
}

// Like the builders after it, this one has no try block: an exception of the loader goes on to the
// caller, unlike in add_StdParam. Series C has no rows, so the call answers true without adding
// anything.
bool add_Std_PaymentOption(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kPaymentOptionA, kPaymentOptionB, {}});
}

// All three series have their own table, although A and C differ only in the delimiter form.
bool add_Std_ItemGroup(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kItemGroupA, kItemGroupB, kItemGroupC});
}

// Series A and B share a table with one price field. In series C two parameters are added, so
// positions after the price move by one.
bool add_Std_ItemPrice(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kItemPriceA, kItemPriceA, kItemPriceC});
}

// Adds one parameter in series A and B and two in series C, where AddQty comes first.
bool add_Std_ItemQuantity(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kItemQuantityA, kItemQuantityA, kItemQuantityC});
}

bool add_Std_ItemName(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kItemNameA, kItemNameB, kItemNameC});
}

// Adds the letter form of the tax group in every series. Kind 38 is the other form, with a tab in
// front in series A and B and with a number in series C.
bool add_Std_TaxGroup(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kTaxGroupA, kTaxGroupB, kTaxGroupC});
}

// Adds the eight tax values. The tables of kind 51 call this from inside their own rows, so it
// must not go back to kind 51.
bool add_Std_TaxValues(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kTaxValuesA, kTaxValuesB, kTaxValuesC});
}

bool add_Std_DateTimeRange(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kDateTimeRangeA, kDateTimeRangeA, kDateTimeRangeC});
}

// Series C has no document type; the call then answers true and the command stays as it was.
bool add_Std_DocumentType(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kDocumentTypeA, kDocumentTypeB, {}});
}

// One character in series A and B, a signed number in series C.
bool add_Std_ErrorCode(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kErrorCodeA, kErrorCodeA, kErrorCodeC});
}

// Passes separate tables for A and B although they differ in a single limit, so an edit to one
// does not reach the other.
bool add_Std_ItemAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kItemAnswerA, kItemAnswerB, kItemAnswerC});
}

bool add_Std_TaxRatesAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kTaxRatesAnswerA, kTaxRatesAnswerA, kTaxRatesAnswerC});
}

bool add_Std_LastFiscRecordAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand,
                             {kLastFiscRecordAnswerA, kLastFiscRecordAnswerA, kLastFiscRecordAnswerC});
}

bool add_Std_DepartmentAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kDepartmentAnswerA, kDepartmentAnswerB, kDepartmentAnswerC});
}

bool add_Std_DiagnosticAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kDiagnosticAnswerA, kDiagnosticAnswerA, kDiagnosticAnswerC});
}

// Gives 17 parameters in series A, 18 in series B because of the leading ErrorCode, and none in
// series C.
bool add_Std_DataFields(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {kDataFieldsA, kDataFieldsB, {}});
}

// The one builder whose series-A column is empty: for series A it answers true and adds nothing.
bool add_Std_ClientAnswer(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return load_SeriesParams(series, core, targetCommand, {{}, kClientAnswerB, kClientAnswerC});
}

namespace {

// A fixed one-value input: str len 1..1 PXNE, the value as default and as its only
// allowed value; with `tabAfter` the series-C form, else no delimiter.
bool add_FixedParam(TFiscalDevice& core, TCommandsItem* targetCommand, const QString& name, const QString& value,
                    bool tabAfter)
{
    // Unlike load_SeriesParams, there is always a row to add here, so a null command is a failure
    // in every case that gets this far.
    if (!targetCommand)
        return false;
    // fixed() starts in the form of series C. The change to first() below is needed for series A
    // and B, where a tab after the value would become part of the command text.
    TParamRow row = fixed(name, value);
    if (!tabAfter)
        row = row.with(first());
    // The span covers the single local row and is valid for this call alone.
    return TDescriptionLoader(core).load_Params(*targetCommand, {&row, 1});
}

} // namespace

// Takes no series because the letter D is the same wherever it is used, without a delimiter.
bool add_Std_DChar(TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return add_FixedParam(core, targetCommand, QStringLiteral("DChar"), QStringLiteral("D"), false);
}

bool add_Std_OptionOne(TFiscalDevice& core, TCommandsItem* targetCommand)
{
    return add_FixedParam(core, targetCommand, QStringLiteral("OptionOne"), QStringLiteral("1"), false);
}

bool add_Std_FixedOption(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand,
                         const QString& parameter_Value)
{
    return add_Std_FixedInput(series, core, targetCommand, QStringLiteral("Option"), parameter_Value);
}

// For commands whose series-C form lacks this parameter. Series C and unknown series answer true
// without touching the command, and this is decided before the null check, so a null command goes
// unnoticed there.
bool add_Std_FixedInputAB(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand,
                          const QString& parameter_Name, const QString& parameter_Value)
{
    if (series != seriaA && series != seriaB)
        return true;
    return add_FixedParam(core, targetCommand, parameter_Name, parameter_Value, false);
}

// Covers all three series, with the delimiter chosen by the last argument: none in A and B, a tab
// after the value in C. Unknown series add nothing and answer true.
bool add_Std_FixedInput(TSeria series, TFiscalDevice& core, TCommandsItem* targetCommand, const QString& parameter_Name,
                        const QString& parameter_Value)
{
    if (series < seriaA || series > seriaC)
        return true;
    return add_FixedParam(core, targetCommand, parameter_Name, parameter_Value, series == seriaC);
}

// For callers that are already known to build series C; there is no series to check, so a null
// command is the first thing that can fail.
bool add_Std_FixedInputTab(TFiscalDevice& core, TCommandsItem* targetCommand, const QString& parameter_Name,
                           const QString& parameter_Value)
{
    return add_FixedParam(core, targetCommand, parameter_Name, parameter_Value, true);
}

namespace {

// The two inputs every command-255 row starts with: the variable's name (its own
// length as the maximum) and the element index.
TParamRow variableNameInput(const QString& name)
{
    // The maximum length follows the name itself: a name of 8 characters gives the range 1 to 8.
    // The length is counted in UTF-16 units and narrowed to 16 bits, so names have to stay below
    // 65536 units.
    const auto length = std::uint16_t(name.size());
    return in(u"VariableName", ptString, 1, length, chk("PN")).preset(name);
}

} // namespace

// Adds a whole command that writes one device variable. For the name Foo, index 2 and value 5 the
// command is called Set_Foo, in the group config, with the defaults Foo, 2 and 5 for its three
// inputs and ErrorCode as its output. The rows are in series-C form, so this suits no other
// series. The caller chooses variant and version, as well as type, limits, lengths and checks of
// the value.
bool add_Std_Write255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                      const QString& variable_Name, int variable_Index, const QString& variable_Value,
                      TParameterType variable_Type, const QString& low_LimitValue, const QString& upp_LimitValue,
                      std::uint16_t min_StringLength, std::uint16_t max_StringLength, TCheckOptions check_ValueFor)
{
    try {
        const QString name = QStringLiteral("Set_") + variable_Name;
        // The index becomes the default text of a row whose lower limit is 0, so callers should
        // pass zero or more. Both locals live until the load has returned.
        const QString index = QString::number(variable_Index);
        // The order of the three inputs, name, index and value, is the order that add_Std_Read255
        // uses too. The result is reduced to a bool, so the place where a load stopped is not
        // passed on.
        return bool(TDescriptionLoader(core).load_Command(
            {.code = 255,
             .variant = tempVariant,
             .version = tempVersion,
             .group = u"config",
             .name = name,
             .params = {variableNameInput(variable_Name),
                        in(u"Index", ptInteger, 1, 11, chk("TUL")).limits(u"0", u"2147483647").preset(index),
                        in(u"Value", variable_Type, min_StringLength, max_StringLength, check_ValueFor)
                            .limits(low_LimitValue, upp_LimitValue)
                            .preset(variable_Value),
                        std_Builder<seriaC, add_Std_ErrorCode>}}));
    } catch (...) {
        // The variable name goes into the log because many commands share code 255 and the code
        // alone would not tell which one failed.
        log_CaughtException(QStringLiteral("add_Std_Write255 ") + variable_Name, core.errContainer());
        return false;
    }
}

// Adds the reading counterpart of add_Std_Write255: same code and same first inputs, but called
// Get_ plus the name and placed in the group info. The prefix keeps the two commands of one
// variable apart by name, as their code is equal.
bool add_Std_Read255(TFiscalDevice& core, std::uint16_t tempVariant, std::uint16_t tempVersion,
                     const QString& variable_Name, int variable_Index)
{
    try {
        const QString name = QStringLiteral("Get_") + variable_Name;
        const QString index = QString::number(variable_Index);
        // The Value input has length 0 to 0, so it stays empty and still keeps its place as the
        // third field. The value read comes back in Variable_Value, after ErrorCode, as text of up
        // to 218 characters whatever type the variable has when written.
        return bool(TDescriptionLoader(core).load_Command(
            {.code = 255,
             .variant = tempVariant,
             .version = tempVersion,
             .group = u"info",
             .name = name,
             .params = {variableNameInput(variable_Name),
                        in(u"Index", ptInteger, 1, 11, chk("TUL")).limits(u"0", u"2147483647").preset(index),
                        in(u"Value", ptString, 0, 0, chk("XN")), std_Builder<seriaC, add_Std_ErrorCode>,
                        out(u"Variable_Value", ptString, 1, 218, chk("-"))}}));
    } catch (...) {
        // As in the write builder, an exception is logged with the variable name and becomes
        // false, so a caller that adds many variables can stop or go on by the answer alone.
        log_CaughtException(QStringLiteral("add_Std_Read255 ") + variable_Name, core.errContainer());
        return false;
    }
}
