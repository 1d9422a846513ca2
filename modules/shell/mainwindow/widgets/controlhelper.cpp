/*
 * Reads a component's caption by sending it a message with a pointer to a record to fill.
 */
#include "modules/shell/mainwindow/widgets/controlhelper.h"

#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "modules/shell/hosts/componentmessage.h"

#include <cstring>
#include <memory>

namespace Gui {

QString ControlHelper::GetInterfaceCaption(void* handle)
{
    if (!handle)
        return QString();
    auto record = std::make_unique<zqwcNameCompUnicode>();
    // Zeroed so that a component ignoring the message leaves an empty name, not stray memory.
    std::memset(record.get(), 0, sizeof(zqwcNameCompUnicode));
    SendComponentMessage(handle, ZQ_WINDOW_COMPONENT_GET_UNAME, reinterpret_cast<ZQ_WPARAM>(record.get()), 0);
    return Common::FixedUtf16Text(record->name);
}

} // namespace Gui
