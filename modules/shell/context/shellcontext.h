#pragma once

// What the shell's windows, pages, menus, tool bars and settings use of the shell module. The
// module implements it; the rest reach it through Instance() and never include the module.

#include "framework/levels/autolevelswitchmanager.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/accounts/accounts.h"

#include <QString>

#include <memory>

struct coreNameInstrument;

namespace Gui {
class MainWindow;
}
namespace MainGui {
class CTipsManager;
class HighlightManager;
} // namespace MainGui
namespace Msg {
class MessageStorageClient;
class MessageWindowClient;
class TipsWindowClient;
} // namespace Msg

class ShellContext
{
public:
    // The window components whose handles the module keeps once the core has made them.
    enum class Component {
        QuotesTable,
        TradeTable,
        Chart,
        PriceSource,
        News,
        DealingWindow,
        Dealing,
        NewsPanel
    };

    virtual ~ShellContext() = default;

    // The context of this library's module; null when the library's module is another.
    static ShellContext* Instance();

    // Translations: the module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    virtual QString tr(const QString& key, const QString& comment = QString()) const = 0;
    // A line of the module's log.
    virtual void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) = 0;

    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // The interface named events come back to.
    virtual void* GetEventInterface() const = 0;
    // The module's descriptor and the core's time offset, for the about page and the clock.
    virtual const MODULE_INFO& GetInfo() const = 0;
    virtual int GetDeltaTime() const = 0;
    // The framework's module object, for the framework's helpers that take one (the status
    // bar's message list client); the shell's own code asks this context instead.
    virtual CModule* FrameworkModule() = 0;

    // The module's service objects (levels, properties, fonts, translations, instruments).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }
    // The module's wrapper of the core's services (folders, properties, events).
    virtual CCoreModuleWrapper& GetCoreModuleWrapper() = 0;
    virtual const CCoreModuleWrapper& GetCoreModuleWrapper() const = 0;
    // A window component's handle; null before the core made it.
    virtual void* ComponentHandle(Component component) const = 0;

    // The main window; null before the core starts it and after it closes.
    virtual Gui::MainWindow* GetMainWindow() const = 0;
    // The dealing accounts the shell shows, and the one logged in.
    virtual dealing::Accounts& GetAccounts() = 0;
    virtual const dealing::Accounts& GetAccounts() const = 0;
    virtual QString GetActiveAccountName() const = 0;
    virtual QString GetProgramName() const = 0;
    // The main settings file of the program.
    virtual QString GetMainSettingsPath() const = 0;
    virtual bool IsGameMode() const = 0;
    // The kind of company the program is branded for, as the branding answers it.
    virtual int GetCompanyType() const = 0;
    // Counts the user's steps for the automatic level switch.
    virtual common::AutoLevelSwitchManager& GetAutoLevelSwitchManager() = 0;

    // The onboarding tips, highlights and messages; null or empty outside the module's start
    // and stop.
    virtual std::weak_ptr<Msg::TipsWindowClient> GetTipsWndClient() const = 0;
    virtual std::weak_ptr<MainGui::CTipsManager> GetTipsManager() const = 0;
    virtual MainGui::HighlightManager* GetHighlightManager() const = 0;
    virtual std::weak_ptr<Msg::MessageWindowClient> GetMsgWndClient() const = 0;
    virtual Msg::MessageStorageClient* GetMessageStorageClient() const = 0;

    // Login, logout and the account desktops.
    virtual void OnAuthorizationCompleted() = 0;
    virtual void SetIsAuthorizationInProcess(bool inProcess) = 0;
    // Saves the desk of every working account; 1 only when the list could not be allocated.
    virtual int SaveAccountDesktops() = 0;
    // The account's desktop folder, or empty when the name cannot name a folder.
    virtual QString AccountFolder(const QString& accountName) const = 0;
    // The instrument components (quotes, charts) once the instruments are known.
    virtual void CreateInstrumentsComponents() = 0;
    // Emits "HighlightActiveInstrumentEvent" for an instrument the storage knows.
    virtual void EmitHighlightActiveInstrument(const coreNameInstrument& name) = 0;
    virtual void EnableSomeToolBarButtons(bool enable) = 0;
    // A dealing window of the kind, through the accounts view.
    virtual int ShowTerminalWindow(FormType form) = 0;
    // The settings window, modal over the main window; 1 without a main window.
    virtual int ShowProperties() = 0;

    // The branding's addresses and hints.
    virtual QString SiteAddressLink() const = 0;
    virtual QString SiteSupportMailLink() const = 0;
    virtual QString ChatSupportLink() const = 0;
    virtual QString GetHelpSiteLink() const = 0;
    virtual QString GetAuthochartistHint() const = 0;
    virtual QString GetTradingCentralHint() const = 0;
    virtual QString GetMarketReviewLink() const = 0;
    virtual QString GetEconomicCalendarLink() const = 0;
    virtual QString GetMarketPulseLink() const = 0;
    virtual QString SiteLomerinLink() const = 0;
    virtual QString SiteTradeRulesLink() const = 0;
    virtual QString SiteDepositFundsLink() const = 0;
    virtual QString GetOpenKestruneLink() const = 0;
    virtual QString GetOpenMetatraderLink() const = 0;

protected:
    ShellContext() = default;
    ShellContext(const ShellContext&) = default;
    ShellContext& operator=(const ShellContext&) = default;
};
