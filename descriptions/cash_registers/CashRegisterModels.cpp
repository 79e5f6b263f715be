#include "descriptions/cash_registers/CashRegisterModels.h"

#include "descriptions/cash_registers/CashRegisterCommands.h"
#include "descriptions/cash_registers/CashRegisterStatusBits.h"

namespace {

struct TCashRegisterModel {
    const char16_t* modelName;
    std::span<const TStatusBitRow> (*statusBits)();
};

using namespace cash_registers;

// The "Т" of KA-14Т, KB-31Т and KA-13Т KL is the Cyrillic letter, the "T" of
// KA-12T and KA-21T KL the Latin one, as the devices report their names.
// clang-format off
const TCashRegisterModel kModels[] = {
    {u"KA-21 KL",  groupAStatusBits},            // 0
    {u"KA-16 KL",  noCustomerDisplayStatusBits}, // 1
    {u"KA-14 KL",  groupAStatusBits},            // 2
    {u"KA-13 KL",  groupAStatusBits},            // 3
    {u"KA-11 KL",  noCustomerDisplayStatusBits}, // 4
    {u"KA-11B KL", straightQuotesStatusBits},    // 5
    {u"KA-12 KL",  ka12StatusBits},              // 6
    {u"KA-14Т KL", noCustomerDisplayStatusBits}, // 7
    {u"KB-31Т KL", groupAStatusBits},            // 8
    {u"KA-13Т KL", noCustomerDisplayStatusBits}, // 9
    {u"KA-12T KL", noCustomerDisplayStatusBits}, // 10
    {u"KA-21T KL", noCustomerDisplayStatusBits}, // 11
};
// clang-format on

TOlderModelDescription::TOlderModel modelAt(int index)
{
    const TCashRegisterModel& m = kModels[index];
    return {QString::fromUtf16(m.modelName), ElectronicCashRegister, protocol_Type1, m.statusBits()};
}

} // namespace

TCashRegisterDescription::TCashRegisterDescription(int modelIndex) : TOlderModelDescription(modelAt(modelIndex))
{
}

std::span<const TCommandRow> TCashRegisterDescription::commandRows() const
{
    return cash_registers::commandRows();
}

TBGR_KA21_KL::TBGR_KA21_KL() : TCashRegisterDescription(0)
{
}
TBGR_KA16_KL::TBGR_KA16_KL() : TCashRegisterDescription(1)
{
}
TBGR_KA14_KL::TBGR_KA14_KL() : TCashRegisterDescription(2)
{
}
TBGR_KA13_KL::TBGR_KA13_KL() : TCashRegisterDescription(3)
{
}
TBGR_KA11_KL::TBGR_KA11_KL() : TCashRegisterDescription(4)
{
}
TBGR_KA11_B_KL::TBGR_KA11_B_KL() : TCashRegisterDescription(5)
{
}
TBGR_KA12_KL::TBGR_KA12_KL() : TCashRegisterDescription(6)
{
}
TBGR_KA14_TKL::TBGR_KA14_TKL() : TCashRegisterDescription(7)
{
}
TBGR_KB31_TKL::TBGR_KB31_TKL() : TCashRegisterDescription(8)
{
}
TBGR_KA13_TKL::TBGR_KA13_TKL() : TCashRegisterDescription(9)
{
}
TBGR_KA12_TKL::TBGR_KA12_TKL() : TCashRegisterDescription(10)
{
}
TBGR_KA21_TKL::TBGR_KA21_TKL() : TCashRegisterDescription(11)
{
}
