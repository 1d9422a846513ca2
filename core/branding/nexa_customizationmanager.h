#pragma once

#include "core/branding/customizationmanager.h"

namespace Core {

// The second brand: defined completely, its links carry no marker.
class NEXA_CustomizationManager : public CustomizationManager
{
public:
    virtual void SetLogos(QString& small, QString& large);

protected:
    void SetTypeCompany(csmTypeCompany& type) override;
    void SetVersions(FileVersions& versions) override;

    // What both languages write alike; `prefix` is the path prefix of the language's site pages.
    void FillNameCompany(csmNameCompany& name, const QString& productTitle, const QString& legalName);
    void FillAccountData(csmNameGetAccountData& account, const QString& prefix, const QString& language,
        const QString& depositFundsEnd);
    void FillWWWData(csmWWWData& site, const QString& prefix, const QString& chatSupport);
};

} // namespace Core
