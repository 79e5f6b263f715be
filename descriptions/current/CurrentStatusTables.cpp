#include "descriptions/current/CurrentStatusTables.h"

namespace current {
namespace {

// Byte 4 bit 6 is not in use and still an error for the end user: the status
// check does not look at the in-use mark.
// clang-format off
constexpr TStatusBitRow kSeriesA[] = {
    {0, 7, false, {false, false, false, false}}, // reserved, always 1
    {0, 6, true, {false, false, false, true}}, // printer cover open
    {0, 5, true, {true, false, true, true}}, // general error (OR of #)
    {0, 4, true, {true, false, true, true}}, // printing mechanism failure (#)
    {0, 3, true, {false, false, false, false}}, // customer display not connected
    {0, 2, true, {false, true, true, true}}, // clock needs setting
    {0, 1, true, {true, true, true, true}}, // invalid command code (#)
    {0, 0, true, {true, true, true, true}}, // syntax error (#)
    {1, 7, false, {false, false, false, false}}, // reserved
    {1, 6, true, {false, false, false, true}}, // internal tax terminal not responding
    {1, 5, true, {false, false, false, false}}, // receipt with rotated text open
    {1, 4, true, {false, false, false, false}}, // return receipt open
    {1, 3, true, {true, false, true, true}}, // low battery (#)
    {1, 2, true, {true, false, true, true}}, // operational memory cleared (#)
    {1, 1, true, {true, true, true, true}}, // command not allowed in the fiscal mode (#)
    {1, 0, true, {true, true, true, true}}, // overflow during a command
    {2, 7, false, {false, false, false, false}}, // reserved
    {2, 6, true, {false, false, false, false}}, // journal almost full
    {2, 5, true, {false, false, false, false}}, // non-fiscal receipt open
    {2, 4, true, {false, false, false, true}}, // journal near its end
    {2, 3, true, {false, false, false, false}}, // fiscal receipt open
    {2, 2, true, {false, true, false, true}}, // end of journal
    {2, 1, true, {false, false, false, false}}, // not enough paper
    {2, 0, true, {false, true, false, true}}, // end of paper (#)
    {3, 7, false, {false, false, false, false}}, // reserved
    {3, 6, true, {false, false, false, false}}, // switch SW7
    {3, 5, true, {false, false, false, false}}, // switch SW6
    {3, 4, true, {false, false, false, false}}, // switch SW5
    {3, 3, true, {false, false, false, false}}, // switch SW4
    {3, 2, true, {false, false, false, false}}, // switch SW3
    {3, 1, true, {false, false, false, false}}, // switch SW2
    {3, 0, true, {false, false, false, false}}, // switch SW1
    {4, 7, false, {false, false, false, false}}, // reserved
    {4, 6, false, {false, false, false, true}}, // printing head overheated
    {4, 5, true, {false, false, false, true}}, // OR of the errors marked *
    {4, 4, true, {false, false, false, true}}, // fiscal memory full
    {4, 3, true, {false, false, false, false}}, // room for fewer than 50 reports
    {4, 2, true, {false, false, false, false}}, // serial and fiscal memory numbers set
    {4, 1, true, {false, false, false, false}}, // EIK set
    {4, 0, true, {true, true, true, true}}, // fiscal memory write error
    {5, 7, false, {false, false, false, false}}, // reserved
    {5, 6, false, {false, false, false, false}}, // reserved
    {5, 5, true, {false, true, true, true}}, // fiscal memory read error
    {5, 4, true, {false, false, false, false}}, // tax rates set
    {5, 3, true, {false, false, false, false}}, // fiscal mode
    {5, 2, true, {true, true, true, true}}, // last fiscal memory record failed
    {5, 1, true, {false, false, false, false}}, // fiscal memory formatted
    {5, 0, true, {true, true, true, true}}, // fiscal memory read-only
};
// clang-format on

// Series B writes no error flag of bits 6 and 7, and no in-use mark of theirs
// but byte 1 bit 6; the set-up has cleared them before.
// clang-format off
constexpr TStatusBitRow kSeriesB[] = {
    {0, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {0, 6, kept, {kept, kept, kept, kept}}, // reserved, always 0
    {0, 5, true, {false, true, false, true}}, // general error (OR of #)
    {0, 4, false, {false, false, false, false}}, // reserved, always 0
    {0, 3, true, {false, false, false, false}}, // customer display not connected
    {0, 2, true, {false, true, false, true}}, // clock needs setting
    {0, 1, true, {true, true, true, true}}, // invalid command code (#)
    {0, 0, true, {true, true, true, true}}, // syntax error (#)
    {1, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {1, 6, true, {kept, kept, kept, kept}}, // internal tax terminal not responding
    {1, 5, false, {false, false, false, false}}, // unsent documents
    {1, 4, false, {false, false, false, false}}, // reserved, always 0
    {1, 3, false, {false, false, false, false}}, // reserved, always 0
    {1, 2, false, {false, false, false, false}}, // reserved, always 0
    {1, 1, true, {true, true, true, true}}, // command not allowed in the fiscal mode
    {1, 0, true, {true, true, true, true}}, // overflow in some of the sums
    {2, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {2, 6, kept, {kept, kept, kept, kept}}, // not used
    {2, 5, true, {false, false, false, false}}, // non-fiscal receipt open
    {2, 4, true, {false, false, false, false}}, // journal near its end
    {2, 3, true, {false, false, false, false}}, // fiscal receipt open
    {2, 2, true, {false, true, false, true}}, // journal end
    {2, 1, false, {false, false, false, false}}, // reserved, always 0
    {2, 0, true, {false, true, false, true}}, // no paper
    {3, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {3, 6, kept, {kept, kept, kept, kept}}, // reserved, always 0
    {3, 5, false, {false, false, false, false}}, // reserved, always 0
    {3, 4, false, {false, false, false, false}}, // reserved, always 0
    {3, 3, false, {false, false, false, false}}, // reserved, always 0
    {3, 2, false, {false, false, false, false}}, // reserved, always 0
    {3, 1, false, {false, false, false, false}}, // reserved, always 0
    {3, 0, false, {false, false, false, false}}, // reserved, always 0
    {4, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {4, 6, kept, {kept, kept, kept, kept}}, // not used
    {4, 5, true, {false, true, false, true}}, // OR of the errors marked *
    {4, 4, true, {false, true, false, true}}, // fiscal memory full
    {4, 3, true, {false, false, false, false}}, // room for fewer than 50 reports
    {4, 2, true, {false, false, false, false}}, // serial and fiscal memory numbers set
    {4, 1, true, {false, false, false, false}}, // EIK set
    {4, 0, true, {false, true, false, true}}, // fiscal memory write error
    {5, 7, kept, {kept, kept, kept, kept}}, // reserved, always 1
    {5, 6, kept, {kept, kept, kept, kept}}, // reserved, always 0
    {5, 5, false, {false, false, false, false}}, // reserved, always 0
    {5, 4, true, {false, false, false, false}}, // tax rates entered
    {5, 3, true, {false, false, false, false}}, // fiscal mode
    {5, 2, false, {false, false, false, false}}, // reserved, always 0
    {5, 1, true, {false, false, false, false}}, // fiscal memory formatted
    {5, 0, false, {false, false, false, false}}, // reserved, always 0
};
// clang-format on

} // namespace

std::span<const TStatusBitRow> seriesAStatusBits()
{
    return kSeriesA;
}

std::span<const TStatusBitRow> seriesBStatusBits()
{
    return kSeriesB;
}

} // namespace current
