#pragma once

#include "common/numbers/mwiseparators.h"

#include <QString>

class QWidget;
struct AddressServer;
struct CommonDealingRequest;
struct mwiProxyState;
namespace instruments {
class Item;
}

namespace ids {

// What the sessions and the dealing windows' panels ask of the dealing module object, which
// registers itself at start. Until it does, the company type reads as none of the brands (-1),
// no login has addresses, the links are empty and the separators are the default ones.
class IdsModuleServices
{
public:
    virtual ~IdsModuleServices() = default;
    // The branding's company type from the core (3157): 0, 1 or other.
    virtual int GetCompanyType() const = 0;
    // The server addresses of a login, null when none.
    virtual const AddressServer* GetAddressForName(const char* login, int kind) const = 0;
    // The separators of the module's own money texts.
    virtual const mwiSeparators& GetSeparators() const
    {
        static const mwiSeparators none {};
        return none;
    }
    // The application's main window; null without one.
    virtual QWidget* getMainWindowHandle() { return nullptr; }
    // The other modules highlight the instrument (the chart follows it).
    virtual void EmitHighlightActiveInstrument(const instruments::Item*) { }
    // The other modules hear of a deal's progress (16052).
    virtual void EmitDealingNotify(CommonDealingRequest*) { }
    // The brand's links and names.
    virtual QString GetPayWwwSite() const { return QString(); }
    virtual QString GetSiteTradeAcademy() const { return QString(); }
    virtual QString GetIconServiceLevelLink() const { return QString(); }
    virtual QString GetAccountNewReal() const { return QString(); }
    virtual QString TradeAcademyName() const { return QString(); }
    // The brand's pages the trade forms and confirmations link to; empty until the module is there.
    virtual QString GetSiteAddress() const { return QString(); }
    virtual QString GetArticle100() const { return QString(); }
    virtual QString GetArticle200() const { return QString(); }
    virtual QString GetRulesLevels() const { return QString(); }
    virtual QString ChatSupportLink() const { return QString(); }
    virtual QString GetProfitLimitHelpLink() const { return QString(); }
    virtual QString GetLossLimitHelpLink() const { return QString(); }
    // The social sharing address of a profit; no sharing while it is empty.
    virtual QString GetLinkSocialSite() const { return QString(); }
    virtual QString GetRulDealing() const { return QString(); }
    // The banner server's view and click pages and the folder of its pictures; no banner while
    // the view page is empty.
    virtual QString GetBannerViewAddress() const { return QString(); }
    virtual QString GetBannerClickAddress() const { return QString(); }
    virtual QString GetTempBannerFolder() const { return QString(); }
    // The shell's proxy settings; false when there are none.
    virtual bool GetProxyState(mwiProxyState&) const { return false; }
    // The brand's name the banner server knows it by.
    virtual QString GetBrokerName() const { return QString(); }

    static IdsModuleServices* Instance() { return s_instance; }
    static void SetInstance(IdsModuleServices* services) { s_instance = services; }
    static int CompanyType() { return s_instance ? s_instance->GetCompanyType() : -1; }
    static const AddressServer* AddressForName(const char* login, int kind)
    {
        return s_instance ? s_instance->GetAddressForName(login, kind) : nullptr;
    }
    static mwiSeparators Separators() { return s_instance ? s_instance->GetSeparators() : mwiSeparators {}; }

private:
    static inline IdsModuleServices* s_instance = nullptr;
};

} // namespace ids
