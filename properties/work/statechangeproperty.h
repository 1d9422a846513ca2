#pragma once

// What taking the user's values back changed.
struct stateChangeProperty
{
    bool changed = false;      // a bound value of the owner
    bool linesChanged = false; // the levels of a control line
};
static_assert(sizeof(stateChangeProperty) == 2, "stateChangeProperty layout");
