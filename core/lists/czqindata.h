#pragma once

#include "core/lists/baseitemelementforlist.h"

struct zqDataPointArray;

// One input or output of a data item: the item and one of its output arrays.
class CZqInData : public baseItemElementForList
{
public:
    CZqInData(void* item, zqDataPointArray* array);

    void* item() const { return m_item; }
    zqDataPointArray* array() const { return m_array; }

private:
    void* m_item;
    zqDataPointArray* m_array;
};
