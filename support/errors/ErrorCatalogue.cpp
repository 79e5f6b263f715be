#include "support/errors/ErrorCatalogue.h"

#include <span>

namespace {

struct TGroupRange {
    uint8_t group;
    int32_t low, high; // inclusive
};

// Groups of the device range, -200000..-100001.
constexpr TGroupRange kDeviceGroups[] = {
    {2, -150608, -150001},  {3, -100008, -100001},  {4, -100116, -100100},  {5, -100414, -100400},
    {6, -100511, -100500},  {7, -101016, -101000},  {8, -101500, -101500},  {9, -102018, -102000},
    {10, -103008, -103000}, {11, -104012, -104000}, {12, -105013, -105000}, {13, -106004, -106000},
    {14, -107007, -107001}, {15, -109986, -109981}, {16, -110025, -110000}, {17, -110112, -110100},
    {18, -110226, -110200}, {19, -110496, -110400}, {20, -110301, -110300}, {21, -110511, -110500},
    {22, -110601, -110601}, {23, -110706, -110700}, {24, -110855, -110800}, {25, -110979, -110900},
    {26, -111094, -111000}, {27, -111703, -111500}, {28, -112008, -112000}, {29, -112199, -112100},
    {30, -112299, -112200}, {31, -113001, -113000}, {32, -114000, -114000}, {33, -117999, -114998},
    {34, -118007, -118000}, {35, -170005, -170000}, {36, -120003, -120000},
};

// Groups of the software range, -100000..-1.
constexpr TGroupRange kSoftwareGroups[] = {
    {37, -25, -1},          {38, -10014, -10000},   {39, -10530, -10500},   {40, -16517, -16500},
    {41, -23007, -23000},   {42, -43145, -43001},   {43, -20566, -20500},   {44, -26017, -26000},
    {45, -27015, -27000},   {46, -28025, -28000},   {47, -29010, -29000},   {48, -35006, -35000},
    {49, -33063, -33000},   {50, -38014, -38000},   {51, -42005, -42000},
};

uint8_t groupIn(std::span<const TGroupRange> ranges, int32_t code)
{
    for (const TGroupRange& r : ranges)
        if (code >= r.low && code <= r.high)
            return r.group;
    return 0;
}

} // namespace

uint8_t classify_SoftwareErrorCode(int32_t code)
{
    return groupIn(kSoftwareGroups, code);
}

uint8_t classify_DeviceErrorCode(int32_t code)
{
    return groupIn(kDeviceGroups, code);
}

uint8_t classify_ErrorCode(int32_t code)
{
    if (code >= 1 && code <= 52)
        return 1;
    if (code >= -100000 && code <= -1)
        return classify_SoftwareErrorCode(code);
    if (code >= -200000 && code <= -100001)
        return classify_DeviceErrorCode(code);
    return 0;
}

void get_ErrorText(const TErrorTable& table, int32_t code, TErrorLanguages language, QString& text)
{
    const auto slot = static_cast<uint8_t>(language);
    if (slot > slotPolish || (table.languages & (1u << slot)) == 0)
        return; // the table has no routine for this language
    text.clear();
    if (const TErrorRow* row = findErrorRow(table, code); row && row->text[slot])
        text = QString::fromUtf8(row->text[slot]);
}

void resolve_ErrorText(int32_t code, TErrorLanguages language, QString& text)
{
    text = code == 0 ? QStringLiteral("No error")
                     : QStringLiteral("General error/Unknown error. [%1]").arg(code);
    if (const TErrorTable* table = errorTableOfGroup(classify_ErrorCode(code)))
        get_ErrorText(*table, code, language, text);
}

QString resolve_ErrorText(int32_t code, TErrorLanguages language)
{
    QString text;
    resolve_ErrorText(code, language, text);
    return text;
}
