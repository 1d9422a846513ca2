#pragma once

#include <QString>
#include <memory>
#include <vector>

class nodeList;

// "trNode.dat": a 614-byte header, then per node a 614-byte record and its 9-byte period
// entries; integers and doubles little-endian, texts zero-terminated in fixed fields.
class NodeCacheFile
{
public:
    static constexpr int RecordSize = 614;
    static constexpr int PeriodSize = 9;

    // The nodes of the file in file order, all in state 0; empty when the file is missing or
    // its header is wrong. A file shorter than its counts ends at its last complete entry.
    static std::vector<std::unique_ptr<nodeList>> Read(const QString& path);
    // Writes the given nodes atomically; false when the file could not be written.
    static bool Write(const QString& path, const std::vector<const nodeList*>& nodes);
};
