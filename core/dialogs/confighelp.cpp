/*
 * Sends the core a message with the help page's name, and does nothing without a core.
 */
#include "core/dialogs/confighelp.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "common/text/fixedcopy.h"
#include "core/host/ccore.h"

#include <cstring>

void ShowConfigurationHelp()
{
    if (!lpDataCore)
        return;
    coreHelpUrl url;
    // Zeroing first leaves no field of the record undefined.
    std::memset(&url, 0, sizeof(url));
    Common::CopyFixed(url.page, u"conf_new.htm");
    lpDataCore->ReceiveMessageCore(lpDataCore, CORE_SHOW_GLOBAL_HELP, reinterpret_cast<ZQ_WPARAM>(&url), 0);
}
