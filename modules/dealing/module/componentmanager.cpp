#include "modules/dealing/module/componentmanager.h"

#include "common/utf16/fixedutf16.h"
#include "core/api/coremessages.h"
#include "core/api/dealingrecords.h"
#include "core/api/propertymessages.h"
#include "core/api/transportmessages.h"
#include "core/api/windowcomponentmessages.h"
#include "framework/module/cmodule.h"
#include "framework/module/componentname.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingwindowcomponent.h"
#include "modules/shell/api/windowcomponentmessages.h"

#include <cstring>

void ComponentManager::CreateInterface(void* moduleHandle)
{
    if (!GetModule() || !GetModule()->GetSendFunction())
        return;
    m_interface = CCoreModuleWrapper().CoreAddInterface(
        kDealingWindowType, kDealingWindowProvider, kDealingWindowName, moduleHandle, this);
}

int ComponentManager::ReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    switch (message) {
    // No window is in the list, so none is loaded, saved, told of a study action, shown a
    // banner or given a property change.
    case CORE_LOAD_REQUEST:
    case CORE_SAVE_REQUEST:
    case MWI_AUTO_LEVEL_SWITCH:
    case STORE_AUTOSALES_BANNER:
    case PROP_PROPERTY_CHANGE_DATA:
        return 1;
    // A dealing window needs its account session, which this build does not have.
    case ZQ_WINDOW_COMPONENT_CREATE:
        return 1;
    case ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION:
        if (p1) {
            const int32_t no = 0;
            std::memcpy(reinterpret_cast<void*>(p1), &no, sizeof no);
        }
        return 0;
    case ZQ_WINDOW_COMPONENT_GET_UNAME:
        return ZqWindowComponentGetUName(reinterpret_cast<zqwcNameCompUnicode*>(p1));
    default:
        return 0;
    }
}

void ComponentManager::GetListWorkingIds(zqdListDealAccount* list) const
{
    if (list)
        list->count = 0;
}

bool ComponentManager::IsExistIdsObject(const void*) const
{
    return false;
}

int ComponentManager::ZqWindowComponentGetUName(zqwcNameCompUnicode* record) const
{
    const QString name = GetModule() ? GetModule()->tr("EX0396") : QString();
    return Common::FillComponentName(record, name, QStringLiteral(":/idmpict.png"));
}
