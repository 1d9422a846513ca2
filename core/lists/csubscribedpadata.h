#pragma once

#include "core/lists/celist.h"

// Items that depend on an item; the list does not own them.
class CSubscribeDpaData : public CEList
{
public:
    void addItem(baseItemElementForList* item) { addOne(item, false); }
    void delItem(const baseItemElementForList* item) { delFromList(getWin(item)); }
    void delItemSafe(const baseItemElementForList* item);
};
