// Reads arbitrary bytes as an INI file, writes every value it found into a new
// file and reads that again: each value must come back as it was read.
#include "support/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Value {
    QString section;
    QString key;
    QString text;
};

std::vector<Value> valuesOf(const TIniFile& ini)
{
    std::vector<Value> values;
    for (const QString& section : ini.ReadSections()) {
        for (const QString& key : ini.ReadSection(section))
            values.push_back({section, key, ini.ReadString(section, key, QString())});
    }
    return values;
}

const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString input = folder().filePath(QStringLiteral("input.ini"));
    const QString output = folder().filePath(QStringLiteral("output.ini"));
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly))
            __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QFile::remove(output);

    const std::vector<Value> read = valuesOf(TIniFile(input));
    {
        TIniFile written(output);
        for (const Value& v : read)
            written.WriteString(v.section, v.key, v.text);
        if (!read.empty() && !written.UpdateFile())
            __builtin_trap();
    }
    const std::vector<Value> again = valuesOf(TIniFile(output));
    if (again.size() != read.size())
        __builtin_trap();
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (again[i].section != read[i].section || again[i].key != read[i].key || again[i].text != read[i].text)
            __builtin_trap(); // a value changed on its way through the file
    }
    return 0;
}
