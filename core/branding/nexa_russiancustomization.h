#pragma once

#include "core/branding/nexa_customizationmanager.h"

namespace Core {

// The second brand in Russian.
class NEXA_RussianCustomization : public NEXA_CustomizationManager
{
protected:
    void SetNameCompany(csmNameCompany& name) override;
    void SetAccountData(csmNameGetAccountData& account) override;
    void SetWWWData(csmWWWData& site) override;
};

} // namespace Core
