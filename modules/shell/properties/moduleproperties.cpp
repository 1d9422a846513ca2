/*
 * Gives six switches their defaults, all on except key 0 of group 6, and announces each one after
 * storing it.
 */
#include "modules/shell/properties/moduleproperties.h"

namespace mainshell {

ModuleProperties::ModuleProperties()
{
    const std::pair<int, int> keys[] = { { 6, 0 }, { 2, 2 }, { 8, 1 }, { 8, 2 }, { 8, 3 }, { 8, 4 } };
    for (const auto& key : keys) {
        GetProperties().SetProperty<bool>(key.first, key.second, key != std::pair<int, int>(6, 0));
        OnPropertyChanged(key.first, key.second);
    }
}

} // namespace mainshell
