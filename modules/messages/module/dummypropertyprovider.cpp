/*
 * Ignores both numbers of a property change, hence the unnamed parameters.
 */
#include "modules/messages/module/dummypropertyprovider.h"

namespace MessageStorageModule {
namespace Detail {

void DummyPropertyProvider::OnPropertyChanged(int, int) { }

} // namespace Detail
} // namespace MessageStorageModule
