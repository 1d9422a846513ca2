/*
 * Makes the module read its customization again on each language change; without a translation
 * manager nothing is connected, and the module must outlive the receiver.
 */
#include "modules/dealing/module/idseventreceiver.h"

#include "framework/l10n/ctranslatemanager.h"
#include "modules/dealing/module/cidsmodule.h"

namespace Ids {

IdsEventReceiver::IdsEventReceiver(CIdsModule* module, CTranslateManager* translation)
    : m_module(module)
{
    if (translation)
        connect(translation, &CTranslateManager::LocalizationLanguageUpdated, this,
            &IdsEventReceiver::OnLanguageChanged);
}

void IdsEventReceiver::OnLanguageChanged()
{
    m_module->ReadCustomization();
}

} // namespace Ids
