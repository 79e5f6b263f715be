#include "tools/cash_register/CrServiceFirmware.h"

#include "shell/Tdm.h"
#include "tools/common/TToolRunner.h"
#include "tools/common/TToolSession.h"

#include <exception>

bool crServiceFirmware(const TToolSession& session)
{
    QString input;
    QString expected;
    if (!session.dm().serviceFW_Ask(input, expected))
        return false;
    try {
        // The answer is taken whole: no separator splits it.
        const TToolReply reply = session.exchange(90, input, QChar());
        return reply.exchanged && reply.answer == expected;
    } catch (const TToolStopped&) {
        throw; // the operation ends, nothing more is sent
    } catch (const std::exception&) {
        return false;
    }
}
