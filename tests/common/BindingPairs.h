#pragma once
// Which descriptions to bind before which, to show that every description bound
// after any other leaves what it leaves on a fresh core, without binding every pair.
//
// The dumps of fresh cores fall into a few groups (a family's status bits,
// commands and records) that part only in their first line, the model's settings,
// whose fields stand apart by " | ". A description bound after one of a group
// meets the state any of that group leaves, but for that line. So each is bound
// after one of every other group and, for each field of that line where some
// description differs from it, after one that differs there: whatever a binding
// fails to write over shows in one of these pairs. After one of its own group it
// meets its own state (binding twice) but for that line.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace binding_pairs {

// For each of the fresh dumps, the indices of those to bind before it.
inline std::vector<std::vector<std::size_t>> bindFirst(const std::vector<QStringList>& fresh)
{
    std::map<QStringList, std::size_t> groups; // the dump after its first line, and the first with it
    std::vector<std::size_t> groupOf;
    std::vector<QStringList> fields; // of each first line
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        groupOf.push_back(groups.try_emplace(fresh[i].mid(1), i).first->second);
        fields.push_back(fresh[i].value(0).split(QLatin1String(" | ")));
    }
    std::vector<std::vector<std::size_t>> before(fresh.size());
    for (std::size_t second = 0; second < fresh.size(); ++second) {
        std::vector<std::size_t>& first = before[second];
        for (const auto& [rest, one] : groups) {
            if (one != groupOf[second])
                first.push_back(one);
        }
        for (qsizetype field = 0; field < fields[second].size(); ++field) {
            const auto differs = [&](std::size_t i) { return fields[i].value(field) != fields[second][field]; };
            if (std::none_of(first.begin(), first.end(), differs)) {
                for (std::size_t i = 0; i < fresh.size(); ++i) {
                    if (differs(i)) {
                        first.push_back(i);
                        break;
                    }
                }
            }
        }
    }
    return before;
}

// How many groups the fresh dumps fall into.
inline std::size_t groupCount(const std::vector<QStringList>& fresh)
{
    std::map<QStringList, int> groups;
    for (const QStringList& dump : fresh)
        ++groups[dump.mid(1)];
    return groups.size();
}

// Empty when the dumps agree, else the first line where they part.
inline std::string firstDifference(const QStringList& got, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::min(got.size(), expected.size()); ++i) {
        if (got[i] != expected[i])
            return "line " + std::to_string(i) + ": got " + got[i].toStdString() + "\n  expected " +
                expected[i].toStdString();
    }
    if (got.size() != expected.size())
        return std::to_string(got.size()) + " lines, expected " + std::to_string(expected.size());
    return {};
}

} // namespace binding_pairs
