#pragma once

#include "core/branding/nexa_customizationmanager.h"

namespace Core {

// The second brand in English.
class NEXA_EnglishCustomization : public NEXA_CustomizationManager
{
protected:
    void SetNameCompany(csmNameCompany& name) override;
    void SetAccountData(csmNameGetAccountData& account) override;
    void SetWWWData(csmWWWData& site) override;
};

} // namespace Core
