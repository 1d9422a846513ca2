#pragma once

#include "api/brandingrecords.h"
#include "common/numbers/mwiseparators.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/module/componentmanager.h"
#include "modules/dealing/module/dealingtexts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CCoreModuleWrapper;
class CIdsObject;
class CTranslateManager;
class CXMLWorkData;
struct CommonDealingRequest;
struct TransportConfig;
struct mwiProxyState;
struct mwiTesProxy;
struct zqdChangeStateIdsObject;
struct zqdDealAccount;
struct zqdOrder;
struct zqdPosition;

namespace instruments {
class Item;
}

namespace Ids {
class IdsEventReceiver;
}

// The dealing desk's module object: the dealing interface ("DEALING", "QUORVEL",
// "VantorDealingQuorvel"), the registry of dealing windows, the server addresses, the game and
// competition mode, the brand's links and the events every other module hears about accounts.
class CIdsModule : public CModule, public ids::IdsModuleServices
{
public:
    enum Mode { NormalMode = 0, GameMode = 1, CompetitionMode = 2 };

    CIdsModule();
    ~CIdsModule() override;

    static constexpr ModuleMetadata Metadata { "IdsModule", "Ovmar.Dealing module", "Traiding module", 2, 4,
        2, 97, "CTranslateDunmere", ModuleMetadata::ZoneAtLoad, kDealingTexts, &kDealingTextCount };

    ModuleServices Services() override;
    int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStartModule() override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool first) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    CCoreModuleWrapper* GetCoreModuleWrapper() const { return m_core.get(); }
    std::shared_ptr<CTranslateManager> GetTranslateManager() const;
    const mwiSeparators& GetSeparators() const override { return m_separators; }
    ComponentManager& GetComponentManager() { return m_windows; }
    int GetMode() const { return m_mode; }
    bool IsEventsEnabled() const { return m_eventsEnabled; }
    int GetMoneyPosition() const { return m_moneyPosition; }
    int GetCompanyType() const override { return m_companyType; }
    void* GetMainWindowInterface() const { return m_mainWindowInterface; }
    // The password of "GameMode" at the local dealing server: a setting, never logged.
    QString GetGameModePassword() const { return m_gameModePassword; }
    void SetGameModePassword(const QString& password) { m_gameModePassword = password; }
    // The currency sign of the money texts: "$" unless the texts name another.
    static QString CurrencySign();

    // Events on "DealingEvent" and "HighlightActiveInstrumentEvent".
    void EmitEventDealer(zqdDealAccount* account, int code);
    void EmitEventOrder(void* session, zqdOrder* order, int code);
    void EmitEventPosition(void* session, zqdPosition* position, int code);
    void EmitEventObject(zqdChangeStateIdsObject* state, int code);
    void EmitDealingNotify(CommonDealingRequest* request) override;
    void EmitInstrumentsChanged(void* session);
    void EmitHighlightActiveInstrument(const instruments::Item* item) override;

    // The brand's links: each its record's text, or its fallback when that is empty.
    void ReadCustomization();
    QString GetSiteAddress() const override;
    QString GetBannerViewAddress() const override;
    QString GetBannerClickAddress() const override;
    QString GetTempBannerFolder() const override;
    bool GetProxyState(mwiProxyState& out) const override;
    QString GetBrokerName() const override;
    QString GetSiteSupportLink() const;
    QString& GetBaner1Address(QString& out) const;
    QString& GetBaner2Address(QString& out) const;
    QString GetArticle100() const override;
    QString GetArticle200() const override;
    QString& GetTavrinRef(QString& out) const;
    QString GetRulesLevels() const override;
    QString GetIconServiceLevelLink() const override;
    QString ChatSupportLink() const override;
    QString GetForgotSupportLink() const;
    QString GetSiteTradeAcademy() const override;
    QString LinkForAccountConverting() const;
    QString TradeAcademyName() const override;
    QString GetProfitLimitHelpLink() const override;
    QString GetLossLimitHelpLink() const override;
    QString GetLinkSocialSite() const override;
    QString& GetAccountUTC(QString& out) const;
    QString GetAccountNewReal() const override;
    QString GetRulDealing() const override;
    QString GetPayWwwSite() const override;

    // Folders and the dealing windows' defaults file.
    QString& getTransportCfgPath(QString& out) const;
    QString& GetDirectoryForType(int kind, QString& out) const;
    QString GetUserPath() const;
    QString& GetWorkDirectory(QString& out) const;
    CXMLWorkData* getDefaultXml() const;
    void saveDefaultXml(CXMLWorkData* work) const;

    // The per-account settings (provider 1).
    void CreateAccountSettings();
    void ResetAccountSettings();

    // Requests to the main window and the price source.
    QWidget* getMainWindowHandle() override;
    bool IsWizardDeal() const;
    bool IsSimpleDeal() const;
    // The identifier of the instrument another module (the chart) last highlighted; empty before.
    const QString& GetHighlightedInstrument() const { return m_highlightedInstrument; }
    void GetProxyData(mwiProxyState& out) const;
    int AttShowPageFromMain(const QString& name) const;
    // The modal "please login" message of the session, over the parent (none for null).
    void ShowNoLoginErrorDialog(CIdsObject* session, QWidget* parent) const;
    void ClearListLastLogin() const;
    void SendChangeState(const char* text) const;
    QString& ReadDescSymbol(const QString& symbol, QString& text) const;

    // Dealing server addresses, the proxy test, game and competition mode.
    void ReadServersAddress();
    // kind 0 is an ordinary session, the only kind that plays in game mode.
    const AddressServer* GetAddressForName(const char* login, int kind);
    const AddressServer* GetAddressForName(const char* login, int kind) const override
    {
        return const_cast<CIdsModule*>(this)->GetAddressForName(login, kind);
    }
    const AddressServer& ReadVirtServersAddress();
    void ReadGameModeServersAddress(const TransportConfig* config);
    const AddressServer& GetRealAddress() const { return m_realServers; }
    const AddressServer& GetGameModeAddress() const { return m_gameServers; }
    void DoProxyConnect(mwiTesProxy* record);
    bool canStartGM() const { return m_gameServerInterface && m_gameDealingInterface; }
    void InitCompetitionMode(CIdsObject* session);
    // Moves the session to game mode: it stops with close kind 3 and its window asks the core.
    void InitGameMode(CIdsObject* session);
    void ExitGameMode();
    void SwitchProgramToSkillLevel(int level);

private:
    int CoreCreateInterface();
    MessageTable BuildMessages();
    // The session at that address while a live window holds it, else null; the second reads it
    // from word 1 of the record p1 points to.
    CIdsObject* LiveSession(const void* session) const;
    CIdsObject* LiveSessionOfRecord(ZQ_WPARAM p1) const;
    // The rows of the message table, one a message.
    int MwiTestProxy(ZQ_WPARAM p1, ZQ_LPARAM);
    int MwiCheckLevelChange(ZQ_WPARAM p1, ZQ_LPARAM);
    // 3231 and 3232: a session's outside subscribers of a position's profit.
    int CoreCallbackSubscribe(ZQ_WPARAM p1, ZQ_LPARAM);
    int CoreCallbackUnsubscribe(ZQ_WPARAM p1, ZQ_LPARAM);
    int CallbackSubscribe(unsigned message, ZQ_WPARAM p1);
    int ZqDealingStartGameMode(ZQ_WPARAM, ZQ_LPARAM);
    int ZQDealingGetCountAccount(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZQDealingGetListAccount(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZQDealingGetCountPosition(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingGetCountOrder(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingGetListPosition(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingGetListOrder(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingSetOrder(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZQDealingSetPosition(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZQDealingCloseAccount(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingSetExPosition(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingGetCountInstr(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingGetListInstr(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingSetPositionWizard(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZQDealingOpenGraph(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingGetInfoLot(ZQ_WPARAM, ZQ_LPARAM);
    int ZQDealingIsBusy(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZQDealingIsPositionExists(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingShowExternalLink(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingShowChangePositionWindow(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingIsTemporaryAccount(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingShowWindow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingRequest(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingGetDefaultLotInfo(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingClearSavedLogins(ZQ_WPARAM, ZQ_LPARAM);
    int ZqDealingDelaySwitchLevel(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingGetInstrumentInfo(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingConnectToAuthorization(ZQ_WPARAM p1, ZQ_LPARAM);
    int ZqDealingIsAuthorizationCompleted(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ToWindows(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    // Answers the exception in flight: logged, 0 for a dealing failure, else 1.
    int Failed(unsigned message);
    int EHighlightActiveInstrument(const ZQEvent& event);
    int EGameModeOn(const ZQEvent& event);
    int EGameModeOff(const ZQEvent& event);
    void StartIdsModule();
    void GetHandleEventDealer();
    void LogThrow(const char* what);
    void Emit(int code, const char* text, void* data, int length, void* word0, void* word1) const;
    int SendToMainWindow(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    void* m_priceSourceInterface = nullptr;
    void* m_mainWindowInterface = nullptr;
    void* m_gameServerInterface = nullptr;
    void* m_gameDealingInterface = nullptr;
    QPointer<QWidget> m_mainWindow;
    ComponentManager m_windows;
    AddressServer m_realServers;
    AddressServer m_gameServers;
    AddressServer m_registrationServers;
    int m_mode = NormalMode;
    void* m_highlightEvent = nullptr;
    QString m_highlightedInstrument;
    void* m_dealingEvent = nullptr;
    std::unique_ptr<csmWWWData> m_site;
    std::unique_ptr<csmNameGetAccountData> m_account;
    int m_companyType = 0;
    bool m_eventsEnabled = false;
    int m_moneyPosition = 0;
    std::unique_ptr<Ids::IdsEventReceiver> m_languageReceiver;
    std::unique_ptr<CCoreModuleWrapper> m_core;
    mwiSeparators m_separators;
    QString m_gameModePassword = QStringLiteral("1");
    MessageTable m_messages;
};
