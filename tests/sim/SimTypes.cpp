/*
 * Reports whether a fault is switched on; synIntervalMs, strayByte and lateData alone do not
 * count.
 */
#include "tests/sim/SimTypes.h"

namespace sim {

bool SimFaults::any() const
{
    return synCount > 0 || nak || strayCount > 0 || wrongChecksum || wrongSeq || wrongCmd || cutAfter >= 0 || silence ||
        closeAfter >= 0 || rawAnswer.has_value() || lateAfterMs >= 0;
}

} // namespace sim
