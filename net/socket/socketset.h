#pragma once

#include "net/socket/selectflags.h"

#include <cstddef>
#include <poll.h>
#include <unordered_map>
#include <vector>

namespace Communication {

class CZqSocket;

// The descriptors of one pass and what to watch on each. Built on poll(), so descriptor
// numbers have no upper limit.
class SocketSet
{
public:
    explicit SocketSet(unsigned timeoutMs = 0);

    void Clear();
    // Connected and listening sockets are watched for input, closed or connecting ones for
    // writability; errors are always reported.
    void AddSocket(const CZqSocket* socket, const SelectFlags& flags);
    int Select();
    SelectFlags GetResultFor(int handle) const;
    void SetTimeout(unsigned ms) { m_timeoutMs = static_cast<int>(ms); }
    bool IsEmpty() const { return m_descriptors.empty(); }
    const std::vector<pollfd>& GetDescriptors() const { return m_descriptors; }

private:
    std::vector<pollfd> m_descriptors;
    std::unordered_map<int, size_t> m_index;
    int m_timeoutMs;
};

} // namespace Communication
