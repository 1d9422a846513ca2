#pragma once

#include "api/brandingrecords.h"
#include "framework/levels/autolevelswitchmanager.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/shell/accounts/accounts.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/module/shelltranslations.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QPointer>
#include <QString>

#include <memory>

struct mwiProxyState;
class ShellModuleEventHandler;

namespace Gui {
class MainWindow;
}

namespace mainshell {
class MainModuleProperties;
}

namespace MainGui {
class CTipsManager;
class HighlightManager;
class PropertyWindow;
} // namespace MainGui

namespace Msg {
class MessageStorageClient;
class MessageWindowClient;
class TipsWindowClient;
} // namespace Msg

// The main GUI module: the terminal's "MAINWINDOW" interface, its accounts view, its texts and
// its level, module and main properties.
class ShellModule : public CModule, public ShellContext
{
public:
    ShellModule();
    ~ShellModule() override;

    // The module object of this library; null for another module type.
    static ShellModule* Instance();

    static constexpr ModuleMetadata Metadata { "ShellModule", "Ovmar.Main GUI module", "Main window module",
        2, 4, 2, 91, "CTranslateMainGui", ModuleMetadata::ZoneAtLoad, kShellTranslations,
        &kShellTranslationCount };

    ModuleServices Services() override;
    int DoInitialize(bool first) override;
    int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous) override;
    int OnStartModule() override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    // The shell context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        return CModule::tr(key, comment);
    }
    QString tr(const QString& key, const QString& comment = QString()) const override
    {
        return CModule::tr(key, comment);
    }
    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) override
    {
        CModule::ShowLogInfo(type, level, text);
    }
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    void* GetEventInterface() const override { return CModule::GetEventInterface(); }
    const MODULE_INFO& GetInfo() const override { return CModule::GetInfo(); }
    int GetDeltaTime() const override { return CModule::GetDeltaTime(); }
    CModule* FrameworkModule() override { return this; }
    using CModule::GetProvider;
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    void* ComponentHandle(Component component) const override;

    Gui::MainWindow* GetMainWindow() const override { return m_mainWindow.get(); }
    dealing::Accounts& GetAccounts() override { return m_accounts; }
    const dealing::Accounts& GetAccounts() const override { return m_accounts; }
    CCoreModuleWrapper& GetCoreModuleWrapper() override { return m_core; }
    const CCoreModuleWrapper& GetCoreModuleWrapper() const override { return m_core; }
    QString GetActiveAccountName() const override;
    QString GetProgramName() const override { return m_programName; }
    QString GetMainSettingsPath() const override;
    bool IsGameMode() const override { return m_gameMode; }
    std::weak_ptr<Msg::TipsWindowClient> GetTipsWndClient() const override { return m_tipsClient; }
    std::weak_ptr<MainGui::CTipsManager> GetTipsManager() const override { return m_tipsManager; }
    MainGui::HighlightManager* GetHighlightManager() const override { return m_highlightManager.get(); }
    std::weak_ptr<Msg::MessageWindowClient> GetMsgWndClient() const override { return m_msgWndClient; }
    Msg::MessageStorageClient* GetMessageStorageClient() const override { return m_storageClient.get(); }

    // Login, logout and the account desktops.
    void OnAuthorizationCompleted() override;
    int ProcessAccountEvent(const ZQEvent* event);
    void CreateAllComponents(const zqdDealAccount& account);
    void SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool third, int level);
    void SaveUserData(const QString& accountName);
    void LoadUserData(const QString& accountName);
    void Load();
    // Saves the desk of every working account; 1 only when the list could not be allocated.
    int SaveAccountDesktops() override;
    void UpdateSplittersSizes();
    void SendCloseSessionCommand();
    void CreateInstrumentsComponents() override;
    void OnAppendInstruments(const std::vector<std::pair<int, Common::InstrumentsStorage::Instrument>>& list);
    void OnRemoveInstruments(const std::vector<Common::InstrumentsStorage::Instrument>& list);
    // Emits "HighlightActiveInstrumentEvent" for an instrument the storage knows.
    void EmitHighlightActiveInstrument(const coreNameInstrument& name) override;
    // The account's desktop folder, or empty when the name cannot name a folder.
    QString AccountFolder(const QString& accountName) const override;

    void EnableSomeToolBarButtons(bool enable) override;
    void SetIsAuthorizationInProcess(bool inProcess) override;
    void ShowAllComponents();
    int ShowTerminalWindow(FormType form) override { return m_accounts.ShowTerminalWindow(form); }
    // The settings window, modal over the main window; 1 without a main window.
    int ShowProperties() override;

    QString SiteAddressLink() const override;
    QString SiteSupportMailLink() const override;
    QString ChatSupportLink() const override;
    QString GetHelpSiteLink() const override;
    QString GetAuthochartistHint() const override;
    QString GetTradingCentralHint() const override;
    QString GetMarketReviewLink() const override;
    QString GetEconomicCalendarLink() const override;
    QString GetMarketPulseLink() const override;
    QString SiteLomerinLink() const override;
    QString SiteTradeRulesLink() const override;
    QString SiteDepositFundsLink() const override;
    QString GetOpenKestruneLink() const override;
    QString GetOpenMetatraderLink() const override;
    int GetCompanyType() const override { return m_companyTypeSecond; }
    ShellModuleEventHandler* GetEventHandler() const { return m_eventHandler.get(); }
    common::AutoLevelSwitchManager& GetAutoLevelSwitchManager() override { return m_autoLevelSwitch; }

    QString GetDescriptionSymbol(const QString& symbol) const;
    void EmitProxyChangedEvent(mwiProxyState* state);

    // Handles the start and events use, public for the shell's classes.
    void* m_quotesTable = nullptr;
    void* m_tradeTable = nullptr;
    void* m_chart = nullptr;
    void* m_priceSource = nullptr;
    void* m_news = nullptr;
    void* m_dealingWindow = nullptr;
    void* m_dealing = nullptr;
    void* m_newsPanel = nullptr;
    void* m_levelDelayEvent = nullptr;
    void* m_proxyEvent = nullptr;
    void* m_highlightEvent = nullptr;

private:
    int CoreCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv);
    int CoreStartMainWindow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreStopModule();
    void InitProgramName();
    bool GetProgramVersion(QString& text, unsigned& major, unsigned& middle, unsigned& minor) const;
    void ReadCustomization();
    void ReadTypeAccount();
    void ReadAccountLinks();
    void ReadSiteLinks();
    std::shared_ptr<mainshell::MainModuleProperties> MainProperties() const;

    int MWIGetWindowHandle(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIGetProxySet(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIShowTabPage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIGetStateConnect(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIGetDealingParam(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWICreateToolBar(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWISwitchToLevel(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIShowNewsOnChart(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWISetConnectionStatus(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWISaveAccountDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWICheckGameModeStatus(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIPropertiesSerialize(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWISaveProperties(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIGetMainPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWICloseMainWindowDialogs(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MWIUpdateStatusBar(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NIUpdateNewsMain(ZQ_WPARAM p1, ZQ_LPARAM p2);

    // The property window's messages: 10041, 10051 and 10052, 10055, 10057.
    int PropShowProperties(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int PropShowPropertyPage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int PropPageClosed(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int PropPageIsOpen(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // The main window's property window, made with its first page; null without a main window.
    MainGui::PropertyWindow* GetPropertyWindow();

    int SwitchGameMode(int code);
    int CoreHighlightActiveInstrument(const ZQEvent& event);
    int ZqDealingNotify(const ZQEvent& event);

    void BroadcastReinitialize();

    std::unique_ptr<ShellModuleEventHandler> m_eventHandler;
    std::unique_ptr<Gui::MainWindow> m_mainWindow;
    // Released before the main window, the manager first.
    std::shared_ptr<Msg::TipsWindowClient> m_tipsClient;
    std::shared_ptr<MainGui::CTipsManager> m_tipsManager;
    std::shared_ptr<MainGui::HighlightManager> m_highlightManager;
    std::shared_ptr<Msg::MessageWindowClient> m_msgWndClient;
    std::unique_ptr<Msg::MessageStorageClient> m_storageClient;
    bool m_gameMode = false;
    bool m_instrumentComponents = false;
    CCoreModuleWrapper m_core;
    dealing::Accounts m_accounts;
    QString m_programName;
    int m_companyType = 0;
    std::unique_ptr<csmWWWData> m_siteLinks;
    std::unique_ptr<csmNameGetAccountData> m_accountLinks;
    int m_companyTypeSecond = 0;
    MessageTable m_messages;
    common::AutoLevelSwitchManager m_autoLevelSwitch;
    // A child of the main window, gone with it.
    QPointer<MainGui::PropertyWindow> m_propertyWindow;
};
