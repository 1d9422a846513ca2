/*
 * Gives the change hook an empty default, so overriding it is optional.
 */
#include "framework/levels/basepropertyprovider.h"

namespace levels {

void BasePropertyProvider::OnPropertyChanged(int, int) { }

} // namespace levels
