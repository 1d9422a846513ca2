#pragma once

// The fields after the key of a history request (coreDataRequest): from, to (-3 up to the
// newest data), count (0, or 300000 for all data) and the final flag.

#include "api/dataitemrecords.h"

#include <cstring>

namespace LinkSeries {

constexpr int64_t kUpToNewest = -3;
constexpr int32_t kAllPoints = 300000;

struct HistoryRange
{
    int64_t from = 0;
    int64_t to = 0;
    int32_t count = 0;
    int32_t final = 0;
};

inline coreDataRequest makeHistoryRequest(const coreNameInstrument& key, const HistoryRange& range)
{
    coreDataRequest request;
    std::memset(&request, 0, sizeof(request));
    request.name = key;
    std::memcpy(request.rest + 0, &range.from, 8);
    std::memcpy(request.rest + 8, &range.to, 8);
    std::memcpy(request.rest + 16, &range.count, 4);
    std::memcpy(request.rest + 20, &range.final, 4);
    return request;
}

inline HistoryRange historyRange(const coreDataRequest& request)
{
    HistoryRange range;
    std::memcpy(&range.from, request.rest + 0, 8);
    std::memcpy(&range.to, request.rest + 8, 8);
    std::memcpy(&range.count, request.rest + 16, 4);
    std::memcpy(&range.final, request.rest + 20, 4);
    return range;
}

} // namespace LinkSeries
