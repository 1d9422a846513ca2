#pragma once

#include "core/branding/orim_customizationmanager.h"

namespace Core {

// The terminal's brand in Russian.
class ORIM_RussianCustomization : public ORIM_CustomizationManager
{
protected:
    void SetNameCompany(csmNameCompany& name) override;
    void SetAccountData(csmNameGetAccountData& account) override;
    void SetWWWData(csmWWWData& site) override;
};

} // namespace Core
