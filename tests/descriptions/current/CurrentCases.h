/*
 * Holds the expectations that drive the binding tests: each row joins a factory for one
 * description class with the values a core must show once that class is bound. Tests take the rows
 * as GoogleTest parameters or walk the table to bind one class after another. The series of a row
 * also selects the signature files for its commands and status bits. Functions and the table are
 * inline or templates, so several test sources can include this header without clashing
 * definitions.
 */
#pragma once
// The 28 current-generation classes with what binding each must give, made by
// their own class names.
#include "descriptions/current/CurrentModels.h"
#include "tests/common/SignatureFile.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <string>

namespace current_test {

// Decides more than the command table: the binding test expects series C to use another protocol,
// another error style and 8 status bytes instead of 6. The values also index the file lists below,
// so their order matters.
enum class Series { A, B, C };

struct ClassCase {
    const char* className;
    // A plain function pointer is enough, since the factories capture nothing. Each call returns a
    // new description owned by the caller.
    std::unique_ptr<TCurrentDescription> (*make)();
    const char16_t* modelName;
    Series series;
    // Stated for each row because it does not follow from the series: series C has both printers
    // and cash registers.
    TFiscalDeviceType deviceType;
    bool tcpip; // written by series A and B only
    // Cannot be seen in a bound core, where both spellings become the same Boolean, so the test
    // reads it from the description's model row.
    bool capitalFalse; // CapXReport's value spelt "False"
};

template <class T>
std::unique_ptr<TCurrentDescription> make()
{
    return std::make_unique<T>();
}

constexpr auto FP = FiscalPrinter;
constexpr auto ECR = ElectronicCashRegister;

// clang-format off
inline const ClassCase kClassCases[] = {
    {"TBGR_KC_43",    make<TBGR_KC_43>,    u"KC-43",     Series::A, FP,  false, true},
    {"TBGR_KD_61",    make<TBGR_KD_61>,    u"KD-61",     Series::A, FP,  false, true},
    {"TBGR_KA_11B",   make<TBGR_KA_11B>,   u"KA-11B",    Series::B, ECR, false, true},
    {"TBGR_KA_12",    make<TBGR_KA_12>,    u"KA-12",     Series::B, ECR, false, true},
    {"TBGR_KB_31X",   make<TBGR_KB_31X>,   u"KB-31X",    Series::C, ECR, false, true},
    {"TBGR_KB_32X",   make<TBGR_KB_32X>,   u"KB-32X",    Series::C, ECR, false, true},
    {"TBGR_KA_13X",   make<TBGR_KA_13X>,   u"KA-13X",    Series::C, ECR, false, true},
    {"TBGR_KD_62X",   make<TBGR_KD_62X>,   u"KD-62X",    Series::C, ECR, false, true},
    {"TBGR_KC_45X",   make<TBGR_KC_45X>,   u"KC-45X",    Series::C, FP,  false, true},
    {"TBGR_KD_63X",   make<TBGR_KD_63X>,   u"KD-63X",    Series::C, FP,  false, true},
    {"TBGR_KE_72F",   make<TBGR_KE_72F>,   u"KE-72F",    Series::A, FP,  false, false},
    {"TBGR_KE_71F",   make<TBGR_KE_71F>,   u"KE-71F",    Series::A, FP,  false, false},
    {"TBGR_KC_44",    make<TBGR_KC_44>,    u"KC-44",     Series::A, FP,  false, false},
    {"TBGR_KC_47",    make<TBGR_KC_47>,    u"KC-47",     Series::A, FP,  true,  false},
    {"TBGR_KC_49",    make<TBGR_KC_49>,    u"KC-49",     Series::A, FP,  true,  false},
    {"TBGR_KC_45",    make<TBGR_KC_45>,    u"KC-45",     Series::A, FP,  true,  false},
    {"TBGR_KB_31",    make<TBGR_KB_31>,    u"KB-31",     Series::B, ECR, false, false},
    {"TBGR_KA_21",    make<TBGR_KA_21>,    u"KA-21",     Series::B, ECR, false, false},
    {"TBGR_KA_14",    make<TBGR_KA_14>,    u"KA-14",     Series::B, ECR, false, false},
    {"TBGR_KA_13",    make<TBGR_KA_13>,    u"KA-13",     Series::B, ECR, false, false},
    {"TBGR_KA_11",    make<TBGR_KA_11>,    u"KA-11",     Series::B, ECR, false, false},
    {"TBGR_KA19_SKL", make<TBGR_KA19_SKL>, u"KA-19 SKL", Series::B, ECR, false, false},
    {"TBGR_KA19_KL",  make<TBGR_KA19_KL>,  u"KA-19 KL",  Series::B, ECR, false, false},
    {"TBGR_KA_21X",   make<TBGR_KA_21X>,   u"KA-21X",    Series::C, ECR, false, false},
    {"TBGR_KA_11C",   make<TBGR_KA_11C>,   u"KA-11C",    Series::C, FP,  false, false},
    {"TBGR_KC_45XE",  make<TBGR_KC_45XE>,  u"KC-45XE",   Series::C, FP,  false, false},
    {"TBGR_KC_45XR",  make<TBGR_KC_45XR>,  u"KC-45XR",   Series::C, FP,  false, false},
    {"TBGR_KF_81",    make<TBGR_KF_81>,    u"KF-81",     Series::C, FP,  false, false},
};
// clang-format on

// The series library's own signature of its command table.
inline QString seriesCommandsFile(Series series)
{
    // Indexed by the value of the series, so the names must stay in the order A, B, C.
    const char* files[] = {"series_a_commands.sig", "series_b_commands.sig", "series_c_commands.sig"};
    return testDataPath(QStringLiteral("descriptions/data/") + QLatin1String(files[int(series)]));
}

// The status flags a binding must leave, taken from the tables' own text.
inline QString statusBitsFile(Series series)
{
    // Follows the same order as the enumerators; a new series needs an entry here and in the list
    // above.
    const char* files[] = {"current_series_a_status_bits.sig", "current_series_b_status_bits.sig",
                           "current_series_c_status_bits.sig"};
    return testDataPath(QStringLiteral("descriptions/data/") + QLatin1String(files[int(series)]));
}

// Has to stay in the namespace of ClassCase, where GoogleTest looks for it.
inline void PrintTo(const ClassCase& c, std::ostream* os)
{
    *os << c.className;
}

// Uses the class name because GoogleTest rejects the hyphens and spaces of the model names in a
// test name.
inline std::string caseName(const ClassCase& c)
{
    return c.className;
}

} // namespace current_test
