#pragma once

#include "api/zqtypes.h"

#include <functional>
#include <initializer_list>
#include <vector>

// A module's own messages: one row per id, each naming the member that answers it.
class MessageTable
{
public:
    using Handler = std::function<int(ZQ_WPARAM p1, ZQ_LPARAM p2)>;
    struct Row
    {
        unsigned message;
        Handler handler;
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

    MessageTable() = default;
    // Asserts on an id listed twice; in release the first row keeps it.
    MessageTable(std::initializer_list<Row> rows);

    // False, with the refusal logged, when the id already has a row.
    bool Add(Row row);
    bool Contains(unsigned message) const;
    // The handler's answer; `unknown` for an id without a row.
    int Answer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, int unknown = 0) const;

private:
    const Row* Find(unsigned message) const;

    // Sorted by id.
    std::vector<Row> m_rows;
};
