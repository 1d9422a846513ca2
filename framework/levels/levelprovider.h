#pragma once

namespace levels {

// One user level of a module: the module's level table made for `Level`.
template <class Table, int Level> class LevelProvider : public Table
{
public:
    LevelProvider()
        : Table(Level)
    {
    }
};

} // namespace levels
