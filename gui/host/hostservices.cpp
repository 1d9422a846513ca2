#include "gui/host/hostservices.h"

namespace Gui {

QFont ElementFont(int)
{
    return QFont();
}

} // namespace Gui
