/*
 * Maps message ids to handlers in rows kept sorted by id, so lookups are binary searches. Every
 * way of filling the table ends in Add for a single row, which keeps the first row of an id and
 * refuses later ones. Answer finds the row and runs its handler.
 */
#include "framework/module/messagetable.h"

#include <QtGlobal>

#include <algorithm>

MessageTable::MessageTable(const char* name)
    : m_name(name)
{
}

MessageTable::MessageTable(std::initializer_list<Row> rows)
    : m_name("MessageTable")
{
    for (const Row& row : rows) {
        const bool added = Add(row);
        Q_ASSERT_X(added, "MessageTable", "a message id is listed twice");
        // Release builds drop the assertion, which would leave the variable unused.
        Q_UNUSED(added);
    }
}

bool MessageTable::Add(Row row)
{
    // With rows 10 and 30, adding 20 finds the place of 30 and inserts before it; adding 30 again
    // finds the equal id and is refused.
    auto at = std::lower_bound(m_rows.begin(), m_rows.end(), row.message,
        [](const Row& r, unsigned message) { return r.message < message; });
    if (at != m_rows.end() && at->message == row.message) {
        if (at->owner && row.owner)
            qCritical("%s: message %u is claimed by %s and %s; %s keeps it", m_name, row.message, at->owner,
                row.owner, at->owner);
        else
            qCritical("%s: message %u is listed twice; the first row answers it", m_name, row.message);
        return false;
    }
    m_rows.insert(at, std::move(row));
    return true;
}

bool MessageTable::Add(const std::vector<Row>& rows)
{
    bool unique = true;
    for (const Row& row : rows)
        unique = Add(row) && unique;
    return unique;
}

bool MessageTable::Claim(const char* owner, const std::vector<unsigned>& ids, SharedHandler handler)
{
    bool unique = true;
    for (unsigned id : ids) {
        // Each row holds its own copy of the shared handler and passes it the id it was claimed
        // for.
        Row row { id, [handler, id](ZQ_WPARAM p1, ZQ_LPARAM p2) { return handler(id, p1, p2); }, owner };
        unique = Add(std::move(row)) && unique;
    }
    return unique;
}

bool MessageTable::Claim(const char* owner, const MessageTable& other)
{
    bool unique = true;
    // Rows are copied, so the other table keeps its own handlers and owners.
    for (Row row : other.m_rows) {
        row.owner = owner;
        unique = Add(std::move(row)) && unique;
    }
    return unique;
}

const MessageTable::Row* MessageTable::Find(unsigned message) const
{
    auto at = std::lower_bound(
        m_rows.begin(), m_rows.end(), message, [](const Row& r, unsigned id) { return r.message < id; });
    return at != m_rows.end() && at->message == message ? &*at : nullptr;
}

bool MessageTable::Contains(unsigned message) const
{
    return Find(message) != nullptr;
}

std::vector<unsigned> MessageTable::Messages() const
{
    std::vector<unsigned> ids;
    ids.reserve(m_rows.size());
    for (const Row& row : m_rows)
        ids.push_back(row.message);
    return ids;
}

const char* MessageTable::Owner(unsigned message) const
{
    const Row* row = Find(message);
    return row ? row->owner : nullptr;
}

int MessageTable::Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, int unknown) const
{
    const Row* row = Find(message);
    if (!row)
        return unknown;
    // Without a failure handler an exception reaches the caller; with one, its result becomes the
    // answer.
    if (!m_failure)
        return row->handler(p1, p2);
    try {
        return row->handler(p1, p2);
    } catch (...) {
        return m_failure(message);
    }
}

int MessageTable::Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled) const
{
    if (handled)
        *handled = Contains(message);
    // The literal 0 is an int, so this calls the overload above, not itself.
    return Answer(message, p1, p2, 0);
}
