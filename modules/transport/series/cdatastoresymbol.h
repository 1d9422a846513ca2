#pragma once

// The link module's handle on one stored bar series of the bar data store: opens it, reads
// ranges or everything, and queues writes, all through the store's messages.

#include "modules/datastore/api/datastoremessages.h"
#include "modules/transport/series/clinkserieshost.h"
#include "modules/transport/series/historyrequest.h"

#include <cstdint>

class CDataStoreSymbol
{
public:
    CDataStoreSymbol(CLinkSeriesHost* host, const coreNameInstrument& key);
    CDataStoreSymbol(const CDataStoreSymbol&) = delete;
    CDataStoreSymbol& operator=(const CDataStoreSymbol&) = delete;
    ~CDataStoreSymbol();

    int OpenSymbol();
    void CloseSymbol();
    bool isOpen() const { return m_symbol != nullptr; }

    // Points a range read of [from, to) returns: the stored point before `from` included.
    int GetCountData(int64_t from, int64_t to);
    int GetCountData();
    int InsertSymbolData(const coreCalcDpa* points, int count);
    // 0 with `*out` a buffer the caller frees with delete[]; 1 and no buffer otherwise.
    int GetSymbolData(coreCalcDpa** out, int& count, int64_t from, int64_t to);
    int GetSymbolData(coreCalcDpa** out, int& count);
    int64_t GetLastTime();
    int64_t GetFirstTime();

private:
    int send(unsigned message, void* p1, void* p2 = nullptr) const;
    int count(GET_SYMBOL_DATA_REQUEST& request);
    int read(GET_SYMBOL_DATA_REQUEST& request, coreCalcDpa** out, int& count);
    int64_t edgeTime(int32_t mode);

    CLinkSeriesHost* m_host;
    CSymbol* m_symbol = nullptr;
    SYMBOL_NAME_PERIOD m_key;
};
