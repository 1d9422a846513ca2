/*
 * Fills group 6 with three starting values, setting each one before its change is reported so that
 * the new value is already stored.
 */
#include "modules/chart/properties/moduleproperties.h"

namespace Graph {

ModuleProperties::ModuleProperties()
{
    const std::pair<int, bool> settings[] = { { 0, true }, { 1, true }, { 2, false } };
    for (const auto& setting : settings) {
        GetProperties().SetProperty<bool>(6, setting.first, setting.second);
        OnPropertyChanged(6, setting.first);
    }
}

} // namespace Graph
