#pragma once

#include "core/lists/celist.h"
#include "core/lists/czqindata.h"

// The inputs of a data item, owned, by position.
class CListInData : public CEList
{
public:
    CZqInData* getInData(int index) const { return static_cast<CZqInData*>(getItemOne(index)); }
};
