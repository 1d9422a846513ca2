#pragma once

#include "api/zqtypes.h"

#include <functional>
#include <unordered_map>
#include <vector>

// The core's message switch: each id the core answers belongs to one subsystem.
class CoreMessageTable
{
public:
    using Handler = std::function<int(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)>;

    // Gives every id of `ids` to `owner`. An id claimed before keeps its first owner and the
    // refusal is logged; the answer is false when any id was refused.
    bool Claim(const char* owner, const std::vector<unsigned>& ids, Handler handler);

    // The owner's answer; an id nobody claims is answered 0 with nothing done.
    int Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    // The owner's name, or null for an unclaimed id.
    const char* Owner(unsigned message) const;

private:
    struct Entry
    {
        const char* owner;
        size_t handler;
    };

    std::vector<Handler> m_handlers;
    std::unordered_map<unsigned, Entry> m_entries;
};
