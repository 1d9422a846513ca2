#pragma once

#include "common/series/cdatapointarray.h"

#include <cstring>

namespace Common {
namespace DataArray {

// Typed access to the points of a series whose point record is T.
template <typename T> class CTypedDataPointArray : public CDataPointArray
{
public:
    CTypedDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity)
        : CDataPointArray(item, name, pointSize, capacity)
    {
    }
    CTypedDataPointArray(void* item, zqDataPointArray* other)
        : CDataPointArray(item, other)
    {
        if (!other)
            setPointSize(static_cast<int>(sizeof(T)));
    }
    ~CTypedDataPointArray() override = default;

    T* at(int i) { return reinterpret_cast<T*>(getDataForIndex(i)); }
    const T* at(int i) const { return reinterpret_cast<const T*>(getDataForIndex(i)); }

    // The point at index i; an index past the end appends one zeroed point and gives the new last.
    T* AddInicData(int i)
    {
        if (i < 0)
            return nullptr;
        if (i > getCount() - 1) {
            T blank;
            std::memset(static_cast<void*>(&blank), 0, sizeof(T));
            if (addInEndList(reinterpret_cast<unsigned char*>(&blank), false) != 0)
                return nullptr;
            i = getCount() - 1;
        }
        return at(i);
    }
};

} // namespace DataArray
} // namespace Common
