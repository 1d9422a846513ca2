#pragma once

#include "core/lists/baseitemelementforlist.h"

#include <cstdint>

// One node of a CEList. A node may own its element.
struct BaseList
{
    baseItemElementForList* element = nullptr;
    BaseList* next = nullptr;
    BaseList* previous = nullptr;
    bool owns = true;
};

// The doubly linked list of the core's tables; insertion order is meaningful everywhere.
class CEList
{
public:
    CEList() = default;
    CEList(const CEList&) = delete;
    CEList& operator=(const CEList&) = delete;
    virtual ~CEList();

    void addOne(baseItemElementForList* element, bool owns = true);
    baseItemElementForList* getItemOne(int index) const;
    int getCountList() const { return m_count; }
    BaseList* getWin(const baseItemElementForList* element) const;
    void delFromList(BaseList* node);
    void delFromListSafe(BaseList* node);
    void deleteItems(const baseItemElementForList* element);
    virtual void freeData();

    BaseList* head() const { return m_head; }
    BaseList* tail() const { return m_tail; }

    // Every addition and removal from now on increments *counter (when not null).
    void countChangesIn(uint64_t* counter) { m_changes = counter; }

private:
    void unlink(BaseList* node);
    void changed()
    {
        if (m_changes)
            ++*m_changes;
    }

    BaseList* m_head = nullptr;
    BaseList* m_tail = nullptr;
    int m_count = 0;
    uint64_t* m_changes = nullptr;
};
