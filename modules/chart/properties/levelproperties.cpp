/*
 * Keeps the level switches in one table and serves them in two ways: Flag looks one up without an
 * object, and the constructor copies a level's column into the provider's properties. Both read
 * kRows, so an edit there reaches both.
 */
#include "modules/chart/properties/levelproperties.h"

namespace Graph {

namespace {
struct Row
{
    int group;
    int id;
    // Index 0 is level 1: Flag(2, 0, 4) reads levels[1] of its row and gives true.
    bool levels[5];
};

// In insertion order; columns are levels 1 to 5.
constexpr Row kRows[] = {
    { 0, 0, { false, true, true, true, true } },
    { 0, 1, { true, false, false, false, false } },
    { 0, 2, { true, true, true, true, true } },
    { 0, 3, { true, true, true, true, true } },
    { 0, 4, { false, true, false, true, true } },
    { 0, 5, { false, false, true, true, true } },
    { 0, 6, { false, false, false, false, false } },
    { 0, 7, { true, true, false, false, false } },
    { 0, 8, { false, false, true, true, true } },
    { 0, 9, { false, false, true, true, true } },
    { 1, 11, { true, true, true, true, true } },
    { 1, 12, { false, true, true, true, true } },
    { 1, 13, { false, false, true, true, true } },
    { 1, 14, { false, false, true, true, true } },
    { 1, 15, { false, true, true, true, true } },
    { 1, 16, { false, false, false, true, true } },
};
} // namespace

bool LevelProperties::Flag(int level, int group, int id)
{
    // Keeps level - 1 inside the five columns; level 0 would read index -1.
    if (level < 1 || level > 5)
        return false;
    for (const Row& row : kRows) {
        if (row.group == group && row.id == id)
            return row.levels[level - 1];
    }
    return false;
}

// The level must be 1 to 5, as it indexes the columns directly.
LevelProperties::LevelProperties(int level)
{
    for (const Row& row : kRows)
        GetProperties().AddProperty<bool>(row.group, row.id, row.levels[level - 1]);
}

} // namespace Graph
