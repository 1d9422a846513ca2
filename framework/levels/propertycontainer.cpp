/*
 * Stores properties in a map whose key repeats each property's own group and id. Set overwrites or
 * adds, while SetPropertyList only adds.
 */
#include "framework/levels/propertycontainer.h"

#include <QtGlobal>

namespace levels {

void PropertyContainer::LogOtherType(int group, int id, const char* stored, const char* asked)
{
    qWarning("Property (%d, %d) holds %s, read as %s: the default is used", group, id, stored, asked);
}

PropertyContainer& PropertyContainer::operator=(const PropertyContainer& other)
{
    // Without this check, assigning a container to itself would clear the list before copying it.
    if (this != &other) {
        m_list.clear();
        m_list = other.m_list;
    }
    return *this;
}

bool PropertyContainer::GetBoolProperty(int group, int id, bool defaultValue) const
{
    return GetProperty<bool>(group, id, defaultValue);
}

void PropertyContainer::SetBoolProperty(int group, int id, bool value)
{
    SetProperty<bool>(group, id, value);
}

Property PropertyContainer::Get(int group, int id) const
{
    auto it = m_list.find(Key(group, id));
    // The dummy carries an int, so callers should test IsDummy and not the value, as -1 can be a
    // real setting.
    return it == m_list.end() ? Property(-1, -1, std::any(int(-1))) : it->second;
}

void PropertyContainer::Set(const Property& property)
{
    const Key key(property.GetGroup(), property.GetId());
    auto it = m_list.find(key);
    if (it == m_list.end())
        m_list.emplace(key, property);
    else
        it->second.SetValue(property.GetValue());
}

bool PropertyContainer::IsExist(int group, int id) const
{
    return m_list.count(Key(group, id)) != 0;
}

void PropertyContainer::SetPropertyList(const PropertyList& list)
{
    for (const auto& entry : list)
        m_list.emplace(entry.first, entry.second);
}

} // namespace levels
