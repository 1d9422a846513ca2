/*
 * Answers the core's branding requests by copying records out of the one manager it owns. Update
 * builds and fills that manager, ReceiveMessage picks the getter for a message, and the getter
 * writes into the caller's record. Until the first Update there is no manager, so the four
 * messages return 1 and write nothing.
 */
#include "core/branding/ccorecustomization.h"

#include "api/coremessages.h"

void CCoreCustomization::Update(const QString& language)
{
    // A pointer taken earlier from manager() dangles after this assignment.
    m_manager = Core::CustomizationManager::CreateManager(language);
}

// The ids the core routes to ReceiveMessage, in numeric order.
const std::vector<unsigned>& CCoreCustomization::Messages()
{
    // Keep this list in step with the switch in ReceiveMessage, since the core routes by it.
    static const std::vector<unsigned> ids {
        CORE_GET_CUSTOMIZE_NAME,
        CORE_GET_ACCOUNT_INFO,
        CORE_GET_CUSTOMIZE_SITE,
        CORE_GET_TYPE_COMPANY,
    };
    return ids;
}

int CCoreCustomization::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM, bool* handled)
{
    *handled = true;
    switch (message) {
    case CORE_GET_CUSTOMIZE_NAME:
        // The cast is unchecked: p1 must hold the address of the record type that belongs to the
        // message.
        return CoreGetCustomizeName(reinterpret_cast<csmNameCompany*>(p1));
    case CORE_GET_ACCOUNT_INFO:
        return CoreGetCustomizeAccount(reinterpret_cast<csmNameGetAccountData*>(p1));
    case CORE_GET_CUSTOMIZE_SITE:
        return CoreGetCustomizeSite(reinterpret_cast<csmWWWData*>(p1));
    case CORE_GET_TYPE_COMPANY:
        return CoreGetCustomizeType(reinterpret_cast<csmTypeCompany*>(p1));
    default:
        *handled = false;
        // Success is 0 as well, so only *handled tells an unknown message from an answered one.
        return 0;
    }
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
