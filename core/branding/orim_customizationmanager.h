#pragma once

#include "core/branding/brandhosts.h"
#include "core/branding/customizationmanager.h"

namespace Core {

// The terminal's brand. Its links carry a marker (query key "icid") that is appended to the
// path or put in place of its "%1".
class ORIM_CustomizationManager : public CustomizationManager
{
public:
    QString AddressSiteMarker() const;
    QString SupportLinkMarker() const;
    QString WizardArticle1Marker() const;
    QString WizardArticle2Marker() const;
    QString WizardArticle3Marker() const;
    QString WizardArticle4Marker() const;
    QString TavrinLinkMarker() const;
    QString ServiceLevelsMarker() const;
    QString IconLinkMarker() const;
    QString ChatSupportMarker() const;
    QString HelpSiteMarker() const;
    QString ForgotPasswordMarker() const;
    QString TraderAcademyMarker() const;
    QString AccountConvertingMarker() const;
    QString MarketLinkMarker() const;
    QString EconomCalendarMarker() const;
    QString MarketPulseMarker() const;
    QString CompanyNameMarker() const;
    QString UTCMarker() const;
    QString CreateRealAccountMarker() const;
    QString RulesMarker() const;
    QString PayWWWMarker() const;
    QString OpenKestruneAccountMarker() const;
    QString OpenMetatraderAccountMarker() const;

protected:
    void SetTypeCompany(csmTypeCompany& type) override;
    void SetVersions(FileVersions& versions) override;

    // The text every ORIM language writes alike.
    static QString CompanyLegalName();
    // The client cabinet's links, alike in every language but for its code ("eng", "rus", ...).
    void SetCabinetLinks(csmNameGetAccountData& account, const BrandHosts& hosts, const QString& lang) const;
};

} // namespace Core
