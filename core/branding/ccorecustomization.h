#pragma once

#include "api/brandingrecords.h"
#include "api/zqtypes.h"
#include "core/branding/customizationmanager.h"

#include <QString>

#include <memory>
#include <vector>

// The core's one branding manager and its four messages (3125, 3133, 3134, 3157).
class CCoreCustomization
{
public:
    // Builds the manager of the language and only then drops the old one, so a failed build
    // leaves the old branding in place.
    void Update(const QString& language);
    const Core::CustomizationManager* manager() const { return m_manager.get(); }

    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();

    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

    int CoreGetCustomizeName(csmNameCompany* out) const;
    int CoreGetCustomizeAccount(csmNameGetAccountData* out) const;
    int CoreGetCustomizeSite(csmWWWData* out) const;
    int CoreGetCustomizeType(csmTypeCompany* out) const;

private:
    std::unique_ptr<Core::CustomizationManager> m_manager;
};
