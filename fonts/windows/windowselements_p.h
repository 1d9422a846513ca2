#pragma once

#include "fonts/elementcode.h"

#include <QString>

#include <vector>

namespace font {
namespace Private {
namespace Windows {

// The families of the Windows tables.
enum Family { Regular, Semibold, Arial, FixedPitch };

struct ElementRow
{
    elementCode code;
    unsigned long size;
    bool bold;
    Family family;
};

// Every element that has an entry on the Windows tables; both tables share them.
const std::vector<ElementRow>& Elements();
QString FamilyName(Family family);

template <class Add> void AddElements(Add add)
{
    for (const ElementRow& row : Elements())
        add(row.code, FamilyName(row.family), row.size, row.bold);
}

} // namespace Windows
} // namespace Private
} // namespace font
