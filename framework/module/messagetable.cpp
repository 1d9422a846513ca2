#include "framework/module/messagetable.h"

#include <QtGlobal>

#include <algorithm>

MessageTable::MessageTable(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        const bool added = Add(row);
        Q_ASSERT_X(added, "MessageTable", "a message id is listed twice");
        Q_UNUSED(added);
    }
}

bool MessageTable::Add(Row row)
{
    auto at = std::lower_bound(m_rows.begin(), m_rows.end(), row.message,
        [](const Row& r, unsigned message) { return r.message < message; });
    if (at != m_rows.end() && at->message == row.message) {
        qCritical("MessageTable: message %u is listed twice; the first row answers it", row.message);
        return false;
    }
    m_rows.insert(at, std::move(row));
    return true;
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

int MessageTable::Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, int unknown) const
{
    const Row* row = Find(message);
    return row ? row->handler(p1, p2) : unknown;
}
