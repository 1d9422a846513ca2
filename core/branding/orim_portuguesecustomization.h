/*
 * Declares the three overrides that supply the Portuguese texts and links; markers, versions and
 * company type come from the base class.
 */
#pragma once

#include "core/branding/orim_customizationmanager.h"

namespace Core {

// The terminal's brand in Portuguese.
class ORIM_PortugueseCustomization : public ORIM_CustomizationManager
{
protected:
    void SetNameCompany(csmNameCompany& name) override;
    void SetAccountData(csmNameGetAccountData& account) override;
    void SetWWWData(csmWWWData& site) override;
};

} // namespace Core
