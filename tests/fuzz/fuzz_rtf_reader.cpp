// Reads arbitrary bytes as a file that may or may not be RTF. Nothing may crash or
// hang, and whatever rows come out must survive the program's own RTF: written and
// read again, they come back as the program's own document with the same texts.
#include "shell/gui/TRtfReader.h"
#include "shell/gui/TRtfWriter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TRtfDocument doc = TRtfReader::read(bytes);

    const TRtfDocument again = TRtfReader::read(TRtfWriter::write(doc.rows));
    if (!doc.rows.empty() && !again.ownFormat)
        __builtin_trap(); // the program's own file was not taken as its own
    if (again.rows.size() != doc.rows.size())
        __builtin_trap(); // a row was lost or split on its way through the file
    for (std::size_t i = 0; i < doc.rows.size(); ++i) {
        if (again.rows[i].text() != doc.rows[i].text())
            __builtin_trap(); // a text changed on its way through the file
    }
    return 0;
}
