/*
 * Asks for the module at each call, so a text stored earlier does not change when the module does.
 */
#include "modules/dealing/forms/account/accounttext.h"

#include "framework/module/cmodule.h"

namespace Gui {

QString AccountText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace Gui
