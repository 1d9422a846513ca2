/*
 * Overrides the empty base hook so that property changes reach Qt listeners.
 */
#include "framework/levels/baseeventpropertyprovider.h"

namespace levels {

void BaseEventPropertyProvider::OnPropertyChanged(int group, int id)
{
    emit PropertyChanged(group, id);
}

} // namespace levels
