/*
 * Keeps an element's children grouped by name and its attributes in a set ordered by name.
 * GetFirst points a cursor into one group and GetNext moves it on. Running off the end resets the
 * cursor, and so does adding or removing a child, so a walk cannot continue across such a change.
 */
#include "core/xml/tree/tag.h"

namespace xml {

void Tag::ResetCursor()
{
    m_group = nullptr;
    m_pos = 0;
}

void Tag::AddChild(Tag* tag)
{
    Group& group = m_children[tag->Name()];
    if (group.empty())
        group.reserve(16);
    group.push_back(tag);
    ResetCursor();
}

// False when the name is already present; the earlier item stays.
bool Tag::AddAttr(Item* item)
{
    return m_attrs.insert(item).second;
}

Tag* Tag::GetFirst(const QString& name)
{
    auto it = m_children.find(name);
    if (it == m_children.end() || it->second.empty()) {
        ResetCursor();
        return nullptr;
    }
    m_group = &it->second;
    m_pos = 0;
    return m_group->front();
}

Tag* Tag::GetNext()
{
    if (!m_group || m_pos + 1 >= m_group->size()) {
        ResetCursor();
        return nullptr;
    }
    return (*m_group)[++m_pos];
}

Item* Tag::GetAttr(const QString& name) const
{
    // The set compares names only, so an empty value still finds the item.
    Item key { name, QString() };
    auto it = m_attrs.find(&key);
    return it == m_attrs.end() ? nullptr : *it;
}

bool Tag::DelChild(Tag* tag)
{
    auto it = m_children.find(tag->Name());
    if (it == m_children.end())
        return false;
    Group& group = it->second;
    for (auto g = group.begin(); g != group.end(); ++g) {
        if (*g == tag) {
            group.erase(g);
            if (group.empty())
                m_children.erase(it);
            // The cursor may point into the group just erased.
            ResetCursor();
            return true;
        }
    }
    return false;
}

// Tries the direct children first, then descends, stopping at the first removal.
bool Tag::RecursiveDeleteChild(Tag* tag)
{
    if (DelChild(tag))
        return true;
    for (auto& group : m_children) {
        for (Tag* child : group.second) {
            if (child->RecursiveDeleteChild(tag))
                return true;
        }
    }
    return false;
}

bool Tag::DelAttr(Item* item)
{
    return m_attrs.erase(item) > 0;
}

int Tag::GetChildCount() const
{
    size_t n = 0;
    for (const auto& group : m_children)
        n += group.second.size();
    return int(n);
}

void Tag::Clear()
{
    m_children.clear();
    m_attrs.clear();
    ResetCursor();
}

} // namespace xml
