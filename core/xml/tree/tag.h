#pragma once

#include "core/xml/tree/item.h"

#include <map>
#include <set>
#include <vector>

namespace xml {

// An element: its item, its children grouped by name (groups in name order, each in
// insertion order) and its attributes unique by name. Tags and items belong to the
// serializer's pools; a tag never frees what it unlinks.
class Tag
{
public:
    struct ItemLess
    {
        bool operator()(const Item* a, const Item* b) const { return a->name < b->name; }
    };
    using Group = std::vector<Tag*>;
    using Children = std::map<QString, Group>;
    using Attributes = std::set<Item*, ItemLess>;

    Item item;

    const QString& Name() const { return item.name; }
    const Children& GetChildren() const { return m_children; }
    const Attributes& GetAttributes() const { return m_attrs; }

    void AddChild(Tag* tag);
    bool AddAttr(Item* item);
    Tag* GetFirst(const QString& name);
    Tag* GetNext();
    Item* GetAttr(const QString& name) const;
    bool DelChild(Tag* tag);
    bool RecursiveDeleteChild(Tag* tag);
    bool DelAttr(Item* item);
    int GetChildCount() const;
    int GetAttrCount() const { return int(m_attrs.size()); }
    void Clear();

private:
    void ResetCursor();

    Children m_children;
    Attributes m_attrs;
    Group* m_group = nullptr;
    size_t m_pos = 0;
};

} // namespace xml
