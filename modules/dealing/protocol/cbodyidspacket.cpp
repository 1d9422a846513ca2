/*
 * Owns a growable malloc buffer for a packet body, tracking the bytes in use apart from the bytes
 * allocated. Allocation failures are logged and thrown as ProtocolException.
 */
#include "modules/dealing/protocol/cbodyidspacket.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/protocol/idsvantorexception.h"

#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void MemoryError(const char* where)
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(where));
    throw ProtocolException("Error memo in <CBodyIdsPacket::copyMemo>");
}
} // namespace

CBodyIdsPacket::CBodyIdsPacket(const CBodyIdsPacket& other)
{
    copyMemo(other.m_data, other.m_size);
}

CBodyIdsPacket& CBodyIdsPacket::operator=(const CBodyIdsPacket& other)
{
    // copyMemo frees the old buffer before it copies, so self-assignment would read freed memory.
    if (this != &other)
        copyMemo(other.m_data, other.m_size);
    return *this;
}

CBodyIdsPacket::~CBodyIdsPacket()
{
    std::free(m_data);
}

void CBodyIdsPacket::copyMemo(const void* src, int n)
{
    Reserve(n);
    if (!m_data)
        return;
    if (src) {
        std::memcpy(m_data, src, size_t(n));
        m_size = n;
    } else {
        // A null source reserves zeroed space and leaves m_size at 0, so CatData fills it from the
        // start. After copyMemo(nullptr, 16), appending 10 bytes fits; 10 more grow the buffer to
        // 20.
        std::memset(m_data, 0, size_t(n));
    }
}

void CBodyIdsPacket::Reserve(int n)
{
    freeData();
    if (n <= 0)
        return;
    m_data = static_cast<char*>(std::malloc(size_t(n)));
    if (!m_data)
        MemoryError("Error in <copyMemo>");
    m_capacity = n;
}

void CBodyIdsPacket::CatData(const void* src, int n)
{
    if (n <= 0 || !src)
        return;
    if (m_size + n > m_capacity) {
        // The result is held apart so that m_data still owns the old block if realloc fails. With
        // no buffer yet, realloc acts as malloc.
        char* grown = static_cast<char*>(std::realloc(m_data, size_t(m_size) + size_t(n)));
        if (!grown)
            MemoryError("Error in <CatData>");
        m_data = grown;
        m_capacity = m_size + n;
    }
    std::memcpy(m_data + m_size, src, size_t(n));
    m_size += n;
}

void CBodyIdsPacket::freeData()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}
