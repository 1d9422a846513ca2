#include "core/branding/ccorecustomization.h"

#include "api/coremessages.h"

void CCoreCustomization::Update(const QString& language)
{
    m_manager = Core::CustomizationManager::CreateManager(language);
}

CCoreCustomization::CCoreCustomization()
    : m_messages({
        MessageTable::On(CORE_GET_CUSTOMIZE_NAME, this, &CCoreCustomization::CoreGetCustomizeName),
        MessageTable::On(CORE_GET_ACCOUNT_INFO, this, &CCoreCustomization::CoreGetCustomizeAccount),
        MessageTable::On(CORE_GET_CUSTOMIZE_SITE, this, &CCoreCustomization::CoreGetCustomizeSite),
        MessageTable::On(CORE_GET_TYPE_COMPANY, this, &CCoreCustomization::CoreGetCustomizeType),
    })
{
}

int CCoreCustomization::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}

int CCoreCustomization::CoreGetCustomizeName(csmNameCompany* out) const
{
    if (!out || !m_manager)
        return 1;
    m_manager->GetNameInfoData(*out);
    return 0;
}

int CCoreCustomization::CoreGetCustomizeAccount(csmNameGetAccountData* out) const
{
    if (!out || !m_manager)
        return 1;
    m_manager->GetAccountInfoData(*out);
    return 0;
}

int CCoreCustomization::CoreGetCustomizeSite(csmWWWData* out) const
{
    if (!out || !m_manager)
        return 1;
    m_manager->GetWwwInfoData(*out);
    return 0;
}

int CCoreCustomization::CoreGetCustomizeType(csmTypeCompany* out) const
{
    if (!out || !m_manager)
        return 1;
    m_manager->GetInfoTypeCompany(*out);
    return 0;
}
