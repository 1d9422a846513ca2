#pragma once

#include <QString>

namespace Gui {

class ControlHelper
{
public:
    // The display name of a window component (message 5022); empty for a null handle or when
    // the component leaves the name empty.
    static QString GetInterfaceCaption(void* handle);
};

} // namespace Gui
