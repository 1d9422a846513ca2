/*
 * Routes a message id to the handler claimed for it, where all ids of one Claim share a single
 * handler.
 */
#include "core/host/coremessagetable.h"

#include <QtGlobal>

bool CoreMessageTable::Claim(const char* owner, const std::vector<unsigned>& ids, Handler handler)
{
    const size_t index = m_handlers.size();
    // Entries keep an index and not a pointer, because a growing vector moves its handlers.
    m_handlers.push_back(std::move(handler));
    bool unique = true;
    for (unsigned id : ids) {
        // emplace leaves an existing entry untouched; an id repeated within one list is refused
        // too.
        const auto [at, added] = m_entries.emplace(id, Entry { owner, index });
        if (!added) {
            qCritical("Core: message %u is claimed by %s and %s; %s keeps it", id, at->second.owner, owner,
                at->second.owner);
            unique = false;
        }
    }
    return unique;
}

int CoreMessageTable::Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    const auto at = m_entries.find(message);
    if (at == m_entries.end())
        return 0;
    return m_handlers[at->second.handler](message, p1, p2);
}

const char* CoreMessageTable::Owner(unsigned message) const
{
    const auto at = m_entries.find(message);
    return at == m_entries.end() ? nullptr : at->second.owner;
}
