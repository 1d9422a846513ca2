#pragma once

#include "framework/levels/property.h"

#include <map>
#include <typeinfo>
#include <utility>

namespace levels {

// The properties of one provider, one per (group, id), in (group, id) order.
class PropertyContainer
{
public:
    using Key = std::pair<int, int>;
    using PropertyList = std::map<Key, Property>;

    PropertyContainer() = default;
    PropertyContainer(const PropertyContainer& other) = default;
    PropertyContainer& operator=(const PropertyContainer& other);
    virtual ~PropertyContainer() = default;

    virtual bool GetBoolProperty(int group, int id, bool defaultValue) const;
    virtual void SetBoolProperty(int group, int id, bool value);

    // A copy of the property, or the dummy holding the int -1.
    Property Get(int group, int id) const;
    void Set(const Property& property);
    bool IsExist(int group, int id) const;
    void Clear() { m_list.clear(); }
    const PropertyList& GetPropertyList() const { return m_list; }
    PropertyList& GetPropertyList() { return m_list; }
    // Inserts copies; keys already present keep their values.
    void SetPropertyList(const PropertyList& list);

    // An empty value (an item of a kind the loader does not know) reads as the default, and so
    // does a value of another type than asked for, with a log line.
    template <class T> T GetProperty(int group, int id, const T& defaultValue) const
    {
        auto it = m_list.find(Key(group, id));
        if (it == m_list.end() || !it->second.GetValue().has_value())
            return defaultValue;
        if (const T* value = std::any_cast<T>(&it->second.GetValue()))
            return *value;
        LogOtherType(group, id, it->second.GetValue().type().name(), typeid(T).name());
        return defaultValue;
    }
    // True when this container holds the property and the other's value, read with a
    // default-constructed default, equals it.
    template <class T> bool IsEqualProperty(const PropertyContainer& other, int group, int id) const
    {
        return IsExist(group, id) && GetProperty<T>(group, id, T()) == other.GetProperty<T>(group, id, T());
    }
    template <class T> void AddProperty(int group, int id, const T& value)
    {
        m_list.emplace(Key(group, id), Property(group, id, std::any(value)));
    }
    template <class T> void SetProperty(int group, int id, const T& value)
    {
        Set(Property(group, id, std::any(value)));
    }

private:
    static void LogOtherType(int group, int id, const char* stored, const char* asked);

    PropertyList m_list;
};

} // namespace levels
