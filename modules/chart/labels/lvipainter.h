#pragma once

#include "modules/chart/lines/crprimitive.h"

#include <memory>
#include <vector>

namespace Lvi {

// Whether a line of this type shows its last value beside the value scale.
bool HasLabel(PRIMITIVE_TYPES type);

class Context;
class Group;
class Item;

// The last-value labels of one area for one paint: collected, grouped, spread and drawn.
class Painter
{
public:
    explicit Painter(const std::shared_ptr<Context>& context);

    void CreateList();
    void Draw() const;

    const std::vector<std::shared_ptr<Group>>& GetGroups() const { return m_groups; }
    const Context& GetContext() const { return *m_context; }

private:
    std::vector<std::shared_ptr<Item>> GetPrimitiveItems() const;
    // Straight and horizontal lines of the drawing tools that carry a title.
    std::vector<std::shared_ptr<Item>> GetLineStudyItems() const;
    void SplitToGroups(const std::vector<std::shared_ptr<Item>>& items);
    int FindMainGroup() const;
    void ExpandAndMoveGroups(int g);

    std::shared_ptr<Context> m_context;
    std::vector<std::shared_ptr<Group>> m_groups;
};

} // namespace Lvi
