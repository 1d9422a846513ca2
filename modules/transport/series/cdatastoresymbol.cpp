/*
 * Wraps one series of the bar data store behind a handle that OpenSymbol gets with the key built
 * in the constructor. Opening, reading, writing and closing all go through send, which hands a
 * message and two pointers to the host's send function. Full and range reads ask for a point count
 * first, size a buffer with it and then fetch. The destructor closes the handle through the host,
 * so the host has to outlive the object.
 */
#include "modules/transport/series/cdatastoresymbol.h"

#include "api/coremessages.h"
#include "api/corerecords.h"

#include <algorithm>
#include <cstring>
#include <new>

CDataStoreSymbol::CDataStoreSymbol(CLinkSeriesHost* host, const coreNameInstrument& key)
    : m_host(host)
{
    // Zeroed as a whole first, so bytes that neither copy below fills are defined. Without a host,
    // a link interface or an answer of 0 from the core, the interface part is not filled in.
    std::memset(&m_key, 0, sizeof(m_key));
    std::memcpy(reinterpret_cast<char*>(&m_key) + 765, &key, sizeof(key));
    if (m_host && m_host->linkInterface()) {
        coreNameInterface triple;
        std::memset(&triple, 0, sizeof(triple));
        if (m_host->sendToCore(CORE_GET_INFO_INTERFACE, reinterpret_cast<ZQ_WPARAM>(m_host->linkInterface()),
                reinterpret_cast<ZQ_LPARAM>(&triple))
            == 0) {
            std::memcpy(m_key.interfaceType, triple.type, sizeof(triple.type));
            std::memcpy(m_key.interfaceProvider, triple.provider, sizeof(triple.provider));
            std::memcpy(m_key.interfaceName, triple.name, sizeof(triple.name));
        }
    }
}

CDataStoreSymbol::~CDataStoreSymbol()
{
    CloseSymbol();
}

int CDataStoreSymbol::send(unsigned message, void* p1, void* p2) const
{
    // With no send function the result is 1, which callers testing for a non-zero answer treat
    // like a refusal by the store.
    ZQ_SEND_MESSAGE function = m_host ? m_host->sendFunction() : nullptr;
    if (!function)
        return 1;
    return function(
        m_host->storeInterface(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

int CDataStoreSymbol::OpenSymbol()
{
    // Also answers 0 when there is nothing to send with, so 0 alone does not prove that a handle
    // exists; isOpen does.
    if (!m_host || !m_host->sendFunction())
        return 0;
    CSymbol* handle = nullptr;
    const int answer = send(DATASTORE_OPEN_SYMBOL, &m_key, &handle);
    if (answer == 0)
        m_symbol = handle;
    return answer;
}

void CDataStoreSymbol::CloseSymbol()
{
    if (!m_symbol)
        return;
    send(DATASTORE_CLOSE_SYMBOL, m_symbol);
    m_symbol = nullptr;
}

int CDataStoreSymbol::count(GET_SYMBOL_DATA_REQUEST& request)
{
    if (send(DATASTORE_GET_DATA_COUNT, &request) != 0)
        return 0;
    // A negative count is passed on as kAllPoints, while a failed request gives 0, the same as an
    // empty range.
    return request.count < 0 ? LinkSeries::kAllPoints : request.count;
}

int CDataStoreSymbol::GetCountData(int64_t from, int64_t to)
{
    GET_SYMBOL_DATA_REQUEST request = { m_symbol, DataStoreReadRange, from, to, 0, nullptr, nullptr, 0, 0 };
    return count(request);
}

int CDataStoreSymbol::GetCountData()
{
    GET_SYMBOL_DATA_REQUEST request
        = { m_symbol, DataStoreReadFirst, 0, 0, LinkSeries::kAllPoints, nullptr, nullptr, 0, 0 };
    return count(request);
}

int CDataStoreSymbol::InsertSymbolData(const coreCalcDpa* points, int count)
{
    // Returns 0 without sending anything, so a caller cannot tell a skipped write from an accepted
    // one. Server mode 1 skips each write.
    if (!points || !m_symbol || count <= 0 || (m_host && m_host->serverMode() == 1))
        return 0;
    INSERT_SYMBOL_DATA_REQUEST request = { m_symbol, count, const_cast<coreCalcDpa*>(points), nullptr, 0 };
    return send(DATASTORE_INSERT_DATA_POST, &request);
}

int CDataStoreSymbol::read(GET_SYMBOL_DATA_REQUEST& request, coreCalcDpa** out, int& count)
{
    *out = nullptr;
    count = 0;
    const int capacity = std::max(request.capacity, 0);
    // At least one element is allocated, so success hands out a real buffer even for zero points.
    coreCalcDpa* buffer = new (std::nothrow) coreCalcDpa[size_t(std::max(capacity, 1))]();
    if (!buffer)
        return 1;
    request.points = buffer;
    if (send(DATASTORE_GET_DATA, &request) != 0) {
        delete[] buffer;
        return 1;
    }
    *out = buffer;
    // Keeps the reported count inside the buffer: with a capacity of 10, an answer of 12 becomes
    // 10 and -1 becomes 0.
    count = std::clamp(request.count, 0, capacity);
    return 0;
}

int CDataStoreSymbol::GetSymbolData(coreCalcDpa** out, int& count, int64_t from, int64_t to)
{
    const int n = GetCountData(from, to);
    GET_SYMBOL_DATA_REQUEST request = { m_symbol, DataStoreReadRange, from, to, 0, nullptr, nullptr, 0, n };
    return read(request, out, count);
}

int CDataStoreSymbol::GetSymbolData(coreCalcDpa** out, int& count)
{
    const int n = GetCountData();
    GET_SYMBOL_DATA_REQUEST request = { m_symbol, DataStoreReadLast, 0, 0, n, nullptr, nullptr, 0, n };
    return read(request, out, count);
}

int64_t CDataStoreSymbol::edgeTime(int32_t mode)
{
    coreCalcDpa point = {};
    GET_SYMBOL_DATA_REQUEST request = { m_symbol, mode, 0, 0, 1, &point, nullptr, 0, 1 };
    // A refused request and a series without points both give time 0.
    if (send(DATASTORE_GET_DATA, &request) != 0 || request.count < 1)
        return 0;
    return point.time;
}

int64_t CDataStoreSymbol::GetLastTime()
{
    return edgeTime(DataStoreReadLast);
}

int64_t CDataStoreSymbol::GetFirstTime()
{
    return edgeTime(DataStoreReadFirst);
}
