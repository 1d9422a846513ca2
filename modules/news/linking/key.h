#pragma once

#include <QChar>

namespace NewsfeedModule::Private {

// One UTF-16 code unit, ordered by its value: the first character of a keyword.
class Key
{
public:
    explicit Key(QChar unit)
        : m_unit(unit)
    {
    }
    bool operator<(const Key& other) const { return m_unit.unicode() < other.m_unit.unicode(); }
    bool operator==(const Key& other) const { return m_unit == other.m_unit; }

private:
    QChar m_unit;
};

} // namespace NewsfeedModule::Private
