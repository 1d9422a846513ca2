#pragma once

#include "api/zqtypes.h"

#include <functional>
#include <initializer_list>
#include <vector>

// A table of messages: one row per id, each naming the member that answers it. Modules answer
// their own messages from one; the core's switch is one whose rows name their owners.
class MessageTable
{
public:
    using Handler = std::function<int(ZQ_WPARAM p1, ZQ_LPARAM p2)>;
    // A handler that serves several ids and is told which one came.
    using SharedHandler = std::function<int(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)>;
    struct Row
    {
        unsigned message;
        Handler handler;
        // The subsystem that answers it, for the log; may be null.
        const char* owner = nullptr;
    };

    // A row whose handler is a member of `object`: taking both parameters, the record p1 points
    // to, or nothing.
    template <class Object>
    static Row On(unsigned message, Object* object, int (Object::*handler)(ZQ_WPARAM, ZQ_LPARAM))
    {
        return { message,
            [object, handler](ZQ_WPARAM p1, ZQ_LPARAM p2) { return (object->*handler)(p1, p2); } };
    }
    template <class Object, class Record>
    static Row On(unsigned message, Object* object, int (Object::*handler)(Record*))
    {
        return { message, [object, handler](ZQ_WPARAM p1, ZQ_LPARAM) {
                    return (object->*handler)(reinterpret_cast<Record*>(p1));
                } };
    }
    template <class Object> static Row On(unsigned message, Object* object, int (Object::*handler)())
    {
        return { message, [object, handler](ZQ_WPARAM, ZQ_LPARAM) { return (object->*handler)(); } };
    }
    template <class Object, class Record>
    static Row On(unsigned message, const Object* object, int (Object::*handler)(Record*) const)
    {
        return { message, [object, handler](ZQ_WPARAM p1, ZQ_LPARAM) {
                    return (object->*handler)(reinterpret_cast<Record*>(p1));
                } };
    }

    // `name` begins every line the table logs.
    explicit MessageTable(const char* name = "MessageTable");
    // Asserts on an id listed twice; in release the first row keeps it.
    MessageTable(std::initializer_list<Row> rows);

    // False, with the refusal logged, when the id already has a row.
    bool Add(Row row);
    // Every row of `rows`; false when any id already had a row.
    bool Add(const std::vector<Row>& rows);
    // One row per id of `ids`, all answered by `handler` under `owner`'s name. An id that has a
    // row keeps it and the refusal is logged; the answer is false when any id was refused.
    bool Claim(const char* owner, const std::vector<unsigned>& ids, SharedHandler handler);
    // Every row of `other` under `owner`'s name.
    bool Claim(const char* owner, const MessageTable& other);

    bool Contains(unsigned message) const;
    // The ids that have a row, in ascending order.
    std::vector<unsigned> Messages() const;
    // The owner named by the id's row, or null.
    const char* Owner(unsigned message) const;
    // The handler's answer; `unknown` for an id without a row. A handler that throws is answered
    // by the failure handler when one is set, else the exception goes on to the caller.
    int Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, int unknown = 0) const;
    // The same, telling whether the id has a row; an id without one is answered 0.
    int Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled) const;
    void SetFailure(std::function<int(unsigned message)> failure) { m_failure = std::move(failure); }

private:
    const Row* Find(unsigned message) const;

    const char* m_name;
    // Sorted by id.
    std::vector<Row> m_rows;
    std::function<int(unsigned message)> m_failure;
};
