#pragma once

// Row arithmetic of the last-value labels.

#include <memory>

namespace Lvi {

class Context;
class Group;
class Item;

namespace Geom {

// The height of "0" in the painter's current font, plus 2.
int GetItemHeight(const Context& context);
bool IsItemsIntersect(const Item& a, const Item& b, const Context& context);
bool IsGroupsIntersect(const Group& a, const Group& b, const Context& context);
// a's top edge above b's; rows compared as unsigned 32-bit numbers, so a row above the widget
// (negative) counts as below every row on it.
bool IsGroupLower(const Group& a, const Group& b, const Context& context);
// b's bottom edge above a's top edge, compared the same way.
bool IsGroupUpper(const Group& a, const Group& b, const Context& context);

} // namespace Geom
} // namespace Lvi
