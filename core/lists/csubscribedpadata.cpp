#include "core/lists/csubscribedpadata.h"

void CSubscribeDpaData::delItemSafe(const baseItemElementForList* item)
{
    BaseList* node = getWin(item);
    if (!node)
        return;
    delFromListSafe(node);
    delete node;
}
