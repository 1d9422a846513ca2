#pragma once

#include "fonts/elementcode.h"

#include <QString>

#include <vector>

namespace font {
namespace Private {

// One element of the designers' table: pixel size, weight, and whether it takes the fixed-pitch
// family instead of the table's proportional one.
struct ElementRow
{
    elementCode code;
    unsigned long size;
    bool bold;
    bool fixedPitch;
};

// Every element that has an entry on the Mac default table; the other tables follow it.
const std::vector<ElementRow>& DesignerElements();

// Adds the designers' elements in the two families through add(code, family, size, bold). The
// Chinese tables differ in two elements: the hint title is a pixel larger and the main
// buttons take the table's fallback.
template <class Add>
void AddDesignerElements(const QString& family, const QString& fixedPitch, bool chinese, Add add)
{
    if (chinese)
        add(FontMSTitleHintLabel, family, 21, false);
    for (const ElementRow& row : DesignerElements()) {
        if (chinese && row.code == FontMainButtonLabel)
            continue;
        add(row.code, row.fixedPitch ? fixedPitch : family, row.size, row.bold);
    }
}

} // namespace Private
} // namespace font
