#pragma once

#include <any>
#include <cstdint>

namespace levels {

// A value of any type addressed by (group, id). Group -1 with id -1 is the "not found" dummy.
class Property
{
public:
    Property() = default;
    Property(int group, int id, std::any value = std::any())
        : m_group(group)
        , m_id(id)
        , m_value(std::move(value))
    {
    }

    int GetGroup() const { return m_group; }
    int GetId() const { return m_id; }
    const std::any& GetValue() const { return m_value; }
    void SetValue(const std::any& value) { m_value = value; }
    bool IsDummy() const { return m_group == -1 && m_id == -1; }

    bool operator==(const Property& other) const { return m_group == other.m_group && m_id == other.m_id; }
    bool operator<(const Property& other) const
    {
        return m_group != other.m_group ? m_group < other.m_group : m_id < other.m_id;
    }

private:
    // Other modules fill a Property of their own build through CORE_GET_MODULE_PROPERTY: every
    // module of the system compiles this same class, so the layout is shared.
    int32_t m_group = -1;
    int32_t m_id = -1;
    std::any m_value;
};

} // namespace levels
