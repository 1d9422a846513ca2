#pragma once

#include <cstdint>
#include <set>

namespace Components {

// How far a panel has read a news series: the time of the last group delivered and the ids of
// the titles delivered for it, so two news of one second are both delivered. A zero time means
// that nothing has been delivered so far.
struct NewsPosition
{
    long time = 0;
    std::set<int32_t> delivered;
};

} // namespace Components
