#pragma once

#include <memory>
#include <vector>

class ChartContext;

namespace Lvi {

class Context;
class Item;

// The chart's setting that draws a line across the chart at each line's last value.
bool ShowsPriceLine(const ChartContext* context);

// Labels whose rows meet, laid out as one block around its main item.
class Group
{
public:
    explicit Group(std::shared_ptr<Context> context);
    virtual ~Group();

    virtual void Draw() const;
    // Spreads the items h + 2 apart around the main item, which keeps its row.
    virtual void Expand();

    unsigned long GetItemCount() const { return static_cast<unsigned long>(m_items.size()); }
    std::shared_ptr<Item> GetItem(unsigned long index) const;
    void AddItem(const std::shared_ptr<Item>& item) { m_items.push_back(item); }
    // The first item of the chart's own price series, else the middle one.
    unsigned long GetMainItemIndex() const;
    int GetTop() const;
    int GetBottom() const;
    int GetHeight() const { return GetBottom() - GetTop(); }
    // Moves every item from `first` on by dy rows.
    void Move(int dy, unsigned long first = 0, unsigned long last = ~0UL);

private:
    std::shared_ptr<Context> m_context;
    std::vector<std::shared_ptr<Item>> m_items;
};

} // namespace Lvi
