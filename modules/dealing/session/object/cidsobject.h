#pragma once

#include "api/zqtypes.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsinterface.h"
#include "modules/dealing/core/deliverers/idsleverageinfodeliverer.h"
#include "modules/dealing/core/deliverers/idspositionsinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsstateinfodeliverer.h"
#include "modules/dealing/core/deliverers/settingsofdealbyinstrument.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cgmstatistics.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/cprice.h"
#include "modules/dealing/session/account/registernewaccount.h"
#include "modules/dealing/session/account/serversinterface.h"
#include "modules/dealing/session/account/statecontroller.h"
#include "modules/dealing/session/account/stateuserdata.h"
#include "modules/dealing/session/account/userinfopacket.h"
#include "modules/dealing/session/init/vantor.h"
#include "modules/dealing/session/options/dealoptionspacket.h"
#include "modules/dealing/session/options/general.h"
#include "modules/dealing/session/options/trader.h"
#include "modules/dealing/session/rejects/clistreject.h"
#include "modules/dealing/session/rejects/cmarketranges.h"
#include "modules/dealing/session/rejects/creject.h"
#include "modules/dealing/session/service/levels.h"
#include "modules/dealing/session/skilllevels/options.h"
#include "modules/dealing/session/sounds/skinsoundelement.h"
#include "modules/dealing/session/subscriptions/cinstrumentsubscriber.h"
#include "modules/dealing/session/subscriptions/coredealingnotifier.h"
#include "modules/dealing/session/subscriptions/tradetable.h"
#include "modules/dealing/statements/data/creportdata.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

struct mwiCheckItemLevel;
struct zqdDealAccount;
struct zqdDelaySwitchLevel;
struct zqdChangeExPos;
struct zqdChangeOrder;
struct zqdChangePos;
struct zqdInstrumentInformation;
struct zqdListOrder;
struct zqdListPositions;
struct zqdOrder;
struct zqdPosition;
namespace Common {
class CSettings;
}
namespace Leverage {
class MarginInfoDeliverer;
}
namespace ids {
class SessionHost;
}
namespace IdsVantor {
class ExternalLinkManager;
}
namespace Property {
class Component;
}
namespace sounds {
class SoundPlayer;
}

// The trading account of one dealing window: both links, the login and its initialisation,
// every server packet and the account's state, and the figures the forms and the dealing API
// ask for.
class CListChangePosNlf;

class CIdsObject : public ids::CIdsBase,
                   public IdsModule::IdsInterface,
                   public IdsModule::IdsLeverageInfoDeliverer,
                   public IdsModule::IdsPositionsInfoDeliverer,
                   public IdsModule::IdsInstrumentsInfoDeliverer,
                   public IdsModule::IdsStateInfoDeliverer,
                   public IdsModule::SettingsOfDealByInstrument
{
    Q_OBJECT

public:
    enum TypeCloseTerminal { CloseBySession = 0, CloseByReject = 1, CloseByCancel = 2, CloseToGameMode = 3 };
    // GetTypeAccount(): the ordinary real account, the demo (practice) account, three other kinds
    // (contest and prize accounts among them) and an unregistered temporary account.
    enum AccountType {
        RealAccount = 0,
        DemoAccount = 1,
        SecondKindAccount = 2,
        ThirdKindAccount = 3,
        OtherAccount = 4,
        TemporaryAccount = 5
    };
    // The user types of the account information: one per kind from 0, and the same kinds again
    // from 20.
    static constexpr int SecondUserTypes = 20;
    // A pending XML message older than this is dropped when the next chunk comes.
    static constexpr int PendingXmlMilliseconds = 30000;
    // Bodies of the deal confirmations: at a price (148) and by instant execution (191).
    static constexpr int DealAtPriceConfirmSize = 41;
    static constexpr int InstantConfirmSize = 76;

    CIdsObject(QWidget* window, ids::SessionHost* host);
    ~CIdsObject() override;

    using ids::CIdsBase::GetLoginData;
    using ids::CIdsBase::LoginWithoutRegistration;
    // A temporary account of the server's making: the dealer link logs in under the generator
    // login and asks for one (187); its answer (188) logs in with the new credentials.
    void LoginWithoutRegistration(int argument) override;
    void DoLoginWithoutRegistration() override;
    static int GetTypelogin(const char* login);

    // Login and initialisation.
    bool authorization(const char* login, const char* password, int kind);
    int RepeatAuthorization(TypeConnect link) override;
    void DisconnectData() override;
    void DisconnectDealer() override;
    void ReInitConnect();
    int RefreshDataServer();
    // Milliseconds until the next request of a temporary account, -1 when the server gave none.
    int RegisterRequestInterval() const { return m_registerRequestInterval; }
    QString GetServerStringVersion(TypeConnect link) const { return m_servers.GetServerStringVersion(link); }

    // Incoming frames (posted by the links) and XML messages.
    int ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect link) override;
    virtual int ReciveIDSMessage(
        std::unique_ptr<Packet::IdsXml>& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    bool HasPendingXml() const { return m_pendingXml != nullptr; }
    int GetPendingXmlLifetime() const { return m_pendingXmlLifetime; }
    void SetPendingXmlLifetime(int milliseconds) { m_pendingXmlLifetime = milliseconds; }
    // The deal options of the last 215 (-1 values before one came).
    dealOptions::Data GetDealOptions() const
    {
        dealOptions::Data out;
        m_dealOptions.GetData(out);
        return out;
    }

    // State.
    bool IsLogIn() const override { return m_state.IsLogIn(); }
    bool IsNotInitialized() const { return m_state.IsNotInitialized(); }
    bool IsNotWaitInitialization() const override { return m_state.IsNotWaitInitialization(); }
    bool IsReconnect(TypeConnect link) const;
    bool IsAuthorizationCompleted() const { return m_state.IsAuthorizationCompleted(); }
    void SetIsAuthorizationCompleted(bool on) { m_state.SetIsAuthorizationCompleted(on); }
    bool IsRestoringConnection() const { return m_state.IsRestoringConnection(); }
    void SetIsRestoringConnection(bool on) { m_state.SetIsRestoringConnection(on); }
    bool IsInGameMode() const { return m_state.IsInGameMode(); }
    void SetIdsGameModeOn() { m_state.SetGameModeOn(); }
    void SetIdsGameModeOff() { m_state.SetGameModeOff(); }
    bool IsNeedToEmitAccountEvent() const { return m_state.IsNeedToEmitAccountEvent(); }
    void SetNeedToEmitAccountEvent(bool on) { m_state.SetNeedToEmitAccountEvent(on); }
    void SetAuthorizationChangeLevel(bool on) { m_state.SetAuthorizationChangeLevel(on); }
    bool IsLoginInProcessing() const { return m_state.IsLoginInProcessing(); }
    QWidget* ParentWidget() const { return m_window; }
    ids::SessionHost* GetHost() const { return m_host; }
    // One-click dealing of other modules for this account, told as the session's notices.
    Ids::TradeTable& GetTradeTable() { return m_tradeTable; }
    // A temporary login waits for the dealer link; the argument it goes with (187).
    bool IsNeedLoginWithoutRegistration() const override { return m_needLoginWithoutRegistration; }
    int GetRegistrationArgument() const { return m_registrationArgument; }
    // The body of the last requote offer (195).
    const QByteArray& GetRequoteData() const { return m_requote; }
    // The window waits for the server or shows an external link.
    bool IsIdsBusy() const;

    // Request identifiers by packet type, and those of XML requests by XML sub-type.
    bool PutRequestIdentifier(int type, int id);
    bool TakeRequestIdentifier(int type, int id);
    bool PutXmlRequestIdentifier(int subType, int id);
    bool TakeXmlRequestIdentifier(int subType, int id);

    // Closing.
    void ClearWork(int kind);
    // The links closing now are the session's own doing, not a lost connection.
    bool IsClearingWork() const { return m_clearingWork; }
    void CloseSessionImpl(int kind);
    void StopIdsSession(int kind, const QString& first, const QString& second);
    void closeConnectForServer();
    void CloseFormDialogs();
    void Restart();

    // Account values.
    double GetUserDepo() const override { return m_userInfo.GetUserDepo(); }
    double GetAvailableMargin() const override;
    int64_t GetDefaultLotMultiplier() const override { return m_defaultLotMultiplier; }
    void SetDefaultLotMultiplier(long long value) { m_defaultLotMultiplier = value; }
    bool HasDefaultLotMultiplier() const { return m_defaultLotMultiplier != -1; }
    bool IsLeverageEnabled() const override { return m_serverOptions.GetOption(8); }
    bool IsUseBaseInstrumentForCalcPL() const override { return m_traderOptions.GetOption(16); }
    bool IsUsePLForCalculation() const { return !m_traderOptions.GetOption(4); }
    bool HaveReturnComission() const { return m_traderOptions.GetOption(8); }
    bool IsUseFixPL() const { return m_traderOptions.GetOption(64); }
    bool IsAbleToUseIncentivesMoney() const { return m_traderOptions.GetOption(128); }
    bool IsServerSupportFifthSign() const { return HasServerOption(128); }
    bool IsServerSupportXagXau() const { return HasServerOption(256); }
    bool IsServerSupportSkillLevel() const { return HasServerOption(64); }
    bool IsServerSupportHtmlReportRequest() const { return m_serverOptions.GetOption(512); }
    bool IsSupportFIOReport() const { return m_servers.IsSupportFIOReport(); }
    double GetStopOutLevel() const { return m_userInfo.GetStopOutLevel(); }
    double GetMarginCallLevel() const { return m_userInfo.GetMarginCallLevel(); }
    bool IsExistMarginCallLevel() const { return m_userInfo.IsExistMarginCallLevel(); }
    double GetIncentivesMoney() const { return m_userInfo.GetIncentivesMoney(); }
    int GetGroupUser() const { return m_userInfo.GetGroupUser(); }
    bool IsShowNumAccount() const;
    // The account name of titles; empty unless it is shown.
    QString GetNameUserDepo();
    double GetBasePriceByIdInstrument(int id, instruments::LastValueData value) const override;
    double GetBasePriceByIdInstrumentFromPosition(int id, instruments::LastValueData value) const override;
    instruments::Item* getInstrumentForId(int id) const override;
    instruments::Item* getInstrumentForName(const char* name, bool fullName) const;
    // The aliases of the session's instruments in list order, without those holding a position
    // when asked.
    QStringList GetInstrumentsNames(bool withoutOpenPositions) const;
    double GetLot() const override { return m_positions.GetLot(); }
    double GetProfit() const { return m_positions.GetProfit(); }
    const CListPositionNlf& getDataPos() const override { return m_positions; }
    bool GetPosition(int instrumentId, CPositionNlf& out) const override;
    void UpdatePositions(const CListPositionNlf& previous, CListPositionNlf& received) const override;
    int64_t GetMinLot() const override { return m_userInfo.MinLot(); }
    int64_t GetMaxLot() const override { return 50000000; }
    int64_t GetMaxLotDeal() const override { return m_userInfo.MaxLot(); }
    int64_t GetStepLot() const override { return m_userInfo.StepLot(); }
    double GetCommission() const override { return m_userInfo.GetComissionValue(false); }
    double GetMinLimitPL() const override { return m_userInfo.GetMinLimitPL(); }
    double GetMargin() const { return 10000.0; }
    double GetUsedMarginLeverage() const;
    double GetFreeDepoLeverage() const;
    double GetPlusFreeMargin() const;
    double GetMarginalData() const { return GetLot() * 100 * 10000; }
    double GetMaxFreeAmmount() const { return 100 * GetUserDepo() - 100 * 10000 * GetLot(); }
    double GetMaxFreeAmmountProf() const
    {
        return 100 * (GetUserDepo() + GetProfit()) - 100 * 10000 * GetLot();
    }
    double GetMaxFreeAmmountProf(unsigned char instrumentId) const;
    double GetMaxDealLotForAvailableMargin(const instruments::Item* item) const;
    double GetBasePriceAvailableMargin(unsigned char instrumentId) const;
    int GetRiskAll(double lot) const;
    bool IsInstant() const { return m_marketRanges.GetDealType() == 1; }
    short GetMarketRange() const { return m_marketRanges.GetMarketRange(); }
    const market_ranges::CMarketRanges& GetMarketRanges() const { return m_marketRanges; }
    // Asks the dealer server for other execution settings (186); its 185 or 194 answers.
    int SwitchDealType(const market_ranges::CMarketRanges& ranges);
    // The option on either link.
    bool HasServerOption(int key) const
    {
        return m_serverOptions.GetOption(DataConnect, key) || m_serverOptions.GetOption(DealerConnect, key);
    }
    bool IsTemporaryAccount() const { return m_userInfo.IsTemporary(); }
    int GetTypeAccount() const;
    const service::Levels& GetServiceLevels() const { return m_serviceLevels; }
    int GetCurrentTariff() const;
    int GetNextTariff() const;
    void GetAccountInfo(zqdDealAccount& out) const;
    const userinfo::Packet& GetUserInfo() const { return m_userInfo; }
    const instruments::List& GetInstruments() const { return m_instruments; }
    int GetCountListInstrument() const { return m_instruments.GetCountListInstrument(); }
    // Applies a quote to the positions; the subscribers of a held instrument's profit get it.
    void ChangeQuote(const instruments::Item* item);
    // Outside subscribers of a position's profit (3231, 3232); an instrument the session does not
    // know is ignored.
    void SubscribeExPL(const zqdSubscribePlEvent& request, const extern_subscriber::Callback& callback);
    void UnSubscribeExPL(const zqdSubscribePlEvent& request);
    void SendQuoteExPL(int instrumentId, double profit, extern_subscriber::PriceDirection direction);
    // The events of the session's own position list.
    void EmitEventPosition(zqdPosition& record, int event) const;
    void EmitEventOrder(zqdOrder& record, int event) const;
    void FillInfoAboutPos(zqdListPositions* list) const;
    void FillInfoAboutOrders(zqdListOrder* list) const;
    // False for a name the session does not know.
    bool GetInstrumentInformation(zqdInstrumentInformation* record) const;
    void ChangeGlobalData() { emit DepositChanged(); }
    void ClearDeadData() { m_positions.clearDeadData(); }

    // Form requests of other modules: each posts a position request (64010) to the window and
    // answers 0; 1 for a null record, and after the "please login" message when logged out.
    int AddOrder(const zqdChangeOrder* record);
    int EditOrderItem(const zqdChangeOrder* record);
    int DelOrder(const zqdChangeOrder* record);
    int ClosePosition(const zqdChangePos* record);
    int ChangePosition(const zqdChangePos* record);
    int SetPosition(const zqdChangePos* record);
    int SetPositionWizard(const zqdChangePos* record);
    int ShowSettingPositionDialog(const zqdChangePos* record, int kind);
    // True when no position is named or selected.
    bool GetInfoForSettingPosition(const zqdChangePos* record, const CPositionNlf*& position,
        const instruments::Item*& item, bool wizard) const;
    // A one-click deal of another module for a session without instant execution.
    void SetExPosition(const zqdChangeExPos* record);
    // Some instrument has no position; the first such one goes to `item` when it is null.
    bool HaveNewDeal(const instruments::Item*& item) const;
    void ShowPageGraph(const QString& name);
    void SendMessageToStore(const QString& title, const QString& text, bool show);
    void CheckAddMoneyMessage();
    void CheckDelMoneyMessage();
    void CheckOverTurnMoneyMessage();
    // The external links wait for an answer.
    bool IsExternalLinkManagerBusy() const;
    IdsVantor::ExternalLinkManager* GetExternalLinkManager() const { return m_linkManager; }
    // Asks the server for the link of a kind when the account may have external links and
    // neither the window nor the links wait.
    void StartShowExternalLinkProcess(unsigned short linkKind);
    // A dealing notice (16052) of the session without data.
    void EmitDealingNotify(int type);

    // Skill levels and study mode.
    int GetServerSkillLevel() const { return m_skill.GetSkillLevel(); }
    const SkillLevels::Options& GetSkillOptions() const { return m_skill; }
    int ChangeServerSkillLevel(int level);
    void ChangeSkillLevelOfferReceived(const Common::CSettings& document);
    // An offer that came during the initialisation is taken once it is complete.
    void TakeWaitingSkillLevel();
    void ChangeSkillLevelAnswerReceived(const Packet::IdsXml& document);
    // False when the change must wait; the record's callback then says why.
    bool CheckLevelChange(const mwiCheckItemLevel* record) const;
    bool IsNeedToEmitLevelEvent(const mwiCheckItemLevel* record) const;
    void SwitchLevelAfterRegistration(zqdDelaySwitchLevel* record) const;
    void ChangeIsStudy(bool study);
    bool GetIsInStudyMode() const override { return m_skill.IsInStudyMode(); }
    void NotifyAboutStudyAction(const QString& text);

    // The dealing window's settings block, which outlives the session; null without a window.
    void SetComponentProperties(Property::Component* properties) { m_properties = properties; }
    Property::Component* GetComponentProperties() const { return m_properties; }
    // Plays the element's file when program sounds are on and the block knows a file for it.
    void playSound(SkinSoundElement element);
    QString GetSiteSupportLink() const;
    // The settings block's values as the forms read them (defaults without a block).
    QColor GetColorProfitLoss(bool profit) const;
    // Accounts of user type 0 and 20 follow the block's banner flag; every other shows it.
    bool isShowBanner() const;
    bool IsFirstEnter() const;
    // Moves the did-you-know number on (once a run) and answers it.
    int GetCurrentNumberAbout();
    // Moves the window's account-title number on; nothing without a window's settings.
    void GenerateNextNumberAbout();
    // The player of the session's sounds; a Qt Multimedia one unless another is given.
    void SetSoundPlayer(std::shared_ptr<sounds::SoundPlayer> player) { m_player = std::move(player); }

    // Account services.
    int ChangeVirtualDepo(double amount) override;
    int ChangePassword(const char* password) override;
    int ChangePasswordNFA(const char* password) override;
    bool NeedSavePassword() const;
    // The login, its remember flag and a remembered password go to the remembered logins.
    void SavePasswordIfNeed();
    void SetNewPassword(const QString& password) override;
    // The module's properties changed: a signed-in account keeps its login with the current
    // remember-password setting.
    void PropertyChanged();
    void RequestLink(unsigned short linkType, int value);
    // Frame 155: the server may forget the position it closed with this closing-deal id.
    void CloseDeadPosition(int closedId);
    // A temporary account became a demo account (the user information says so).
    void OnConvertToDemoCompletedSuccessfully();
    // The partner flag of the account; told to the main window when the user information comes.
    bool IsBrennicAccount() const { return m_brennic; }
    void ExitGameMode();
    // A margin-call pass closed a position.
    void MarginCallExecuted() { emit MarginCall(); }
    // The message store forgets what it loaded of the study messages.
    void ClearLoadingMessagesInfo() const;
    // Frame 184 to the broker's dealer link; without a text the account name is reported.
    void SendGmStatisticPacket(OperId operation, const QString& text);
    void SendGmStatisticPacket(OperId operation);

    // The statement's request texts and its HTML header.
    void FillReportParameters(const QString& type, const QString& sort, const QString& period);
    bool GetReportInformation(QString& type, QString& sort, QString& period) const;
    QString& CreateHeadInfo(QString& html, unsigned char skip) const;
    QString& CreateHeadInfoForTime(QString& html) const;
    // The statement as it came: its frames from the head (198) on, and its XML documents (header
    // 21, reply 26). The statement's reader takes them as they are.
    struct ReportPacket
    {
        int type;
        QByteArray body;
    };
    const std::vector<ReportPacket>& GetReportPackets() const { return m_reportPackets; }
    const std::vector<ReportPacket>& GetReportDocuments() const { return m_reportDocuments; }
    // The statement read from the binary answers.
    const CReportData& GetReportData() const { return m_reportData; }
    // The id of the next binary request (0 to 255); it moves the report counter on.
    int GetReportId() { return m_reportData.getNewReportId(VersionReportNext) & 0xFF; }

signals:
    void TraderOptionsReceived();
    void TraderOptionsChanged();
    void DealOptionsChanged();
    void UserInfoChanged();
    void StopSession(int kind);
    void DepositChanged();
    void authorizationOk();
    void ChangeIdsQuote(const instruments::Item* item);
    void StartInterfaceIds();
    void ServerReject(int code, QString text, int packet);
    void ServerRejectInstant(CReject reject);
    void InitSystem();
    void RebindInstrument();
    void NotWorkingTime(QString text, int code);
    void ChangePasswordOk();
    void ChangePasswordFailed(QString text);
    void ChangeDepoConfirm();
    void IsStudyChanged();
    // A reject document that answers no request; the validation errors of a conversion to a
    // demo account.
    void XmlRejectMessage(const Common::CSettings& document);
    // An instant requote in XML (sub-type 18) and the process id it answers.
    void XmlRequoteReceived(const Common::CSettings& document, int processId);
    void ConvertToDemoValidationError(const Common::CSettings& document);
    // The statement's end frame came.
    void ReportCatch(int result);
    // A statement the server wrote itself (XML sub-type 26).
    void HtmlReportReceived(CReportData report);
    // The answer to a new-account request (68).
    void GetNewAccount(RegisterNewAccount account);
    void MarginCall();
    void DealerServerIsConnect();
    void EnableShowMessage();
    void DealerMessage(QString text);
    void DealerMessageXml(long long id, QString body);
    void authorizationBadTerminal(QString text, QString linkText, QString link);
    void UserStateInfoReceived(stateuser::Data state);
    void ChangeTypeDeal(market_ranges::CMarketRanges ranges);
    void InitUserExChanged();
    void TariffChanged();
    void PositionUpdated(CPositionNlf position);
    void PositionAdded(CPositionNlf position);
    void PositionDeleted(CPositionNlf position);
    void PositionsUpdated();
    void CloseDialogs();
    void ExternalLinkWasObtained(unsigned short linkType, QString link);
    // The answers a deal waits for: a confirmation, a requote body (195), a price (151).
    void DealConfirmed(CChangePosNlf change);
    void OrderChange(CChangePosNlf change);
    void RequoteReceived(QByteArray body);
    void DealPriceReceived(CPrice price);

public slots:
    void LevelChanged(int oldLevel, int newLevel);
    void OnDataServerConnected(const char* address) override;
    void OnDealerServerConnected(const char* address) override;
    void OnDataServerDisconnected() override;
    void OnDealerServerDisconnected() override;

protected:
    void customEvent(QEvent* event) override;

private:
    void Send(TypeConnect link, int type, const void* body, int length);
    // The module's remember-password setting, NeedSavePassword() when it is unset.
    bool RememberPassword() const;
    // The first confirmation of a packet, as a deal or as an order change.
    void ChangePos(const CListChangePosNlf& confirmations);
    void ChangeOrder(const CListChangePosNlf& confirmations);
    void GetLoginData(CIdsStreamPacket& packet, TypeConnect link);
    void IdsInitSystem(CIdsStreamPacket& packet, TypeConnect link);
    // The credentials of a generated temporary account (188), logged in at once.
    void LoginWithoutRegistration(CIdsStreamPacket& packet);
    // The prefix followed by "GenerateAccount".
    QByteArray GeneratorLogin() const;
    void IdsInitSystemEx(int userId, unsigned short version, TypeConnect link);
    bool InitSystemData();
    void AuthorizationSuccess();
    void SendTerminalInformation();
    void Tracked(initialization::TypePacket step, TypeConnect link);
    void ProcessInstrumentsPacket(
        const CIdsStreamPacket* packet, const Packet::IdsXml* message, TypeConnect link);
    void InitUserInfoCommand(int type, CIdsStreamPacket& packet);
    void UserInformationArrived();
    void PositionsRecived(TypeConnect link);
    void UpdatePositions();
    void DealMode(CIdsStreamPacket& packet, TypeConnect link);
    void ApplyDealMode();
    void SetServiceLevels(CIdsStreamPacket& packet);
    void DoLeverage(CIdsStreamPacket& packet);
    void CreateMessageData(CIdsStreamPacket& packet);
    void ExternalLinkReceived(CIdsStreamPacket& packet);
    void ChangeDepoUser(CIdsStreamPacket& packet, int type);
    void RejectServers(int packetType);
    void RejectServersInstant(int packetType);
    void CloseForReject(const QString& text, int code, int packetType);
    void SendMessNotWorTime();
    void SendDelayMessNotWorTime();
    // The dispatch of the frames: one row a packet type, each naming its handler.
    using PacketHandler = void (CIdsObject::*)(CIdsStreamPacket& packet, TypeConnect link);
    struct PacketRow
    {
        int type;
        PacketHandler handler;
    };
    static const PacketRow* FindPacketRow(int type);
    void OnLoginUserId(CIdsStreamPacket& packet, TypeConnect link);
    void OnTemporaryAccount(CIdsStreamPacket& packet, TypeConnect link);
    void OnLoginAccepted(CIdsStreamPacket& packet, TypeConnect link);
    void OnUserInfo(CIdsStreamPacket& packet, TypeConnect link);
    void OnDepositChange(CIdsStreamPacket& packet, TypeConnect link);
    void OnPasswordChanged(CIdsStreamPacket& packet, TypeConnect link);
    void ChangePasswordError(CIdsStreamPacket& packet, TypeConnect link);
    void OnDealerMessage(CIdsStreamPacket& packet, TypeConnect link);
    void OnServerClosing(CIdsStreamPacket& packet, TypeConnect link);
    void CreateNewAccount(CIdsStreamPacket& packet, TypeConnect link);
    void ProcessNtInstr(CIdsStreamPacket& packet, TypeConnect link);
    void OnNotWorkingTime(CIdsStreamPacket& packet, TypeConnect link);
    void OnPositions(CIdsStreamPacket& packet, TypeConnect link);
    void OnReject(CIdsStreamPacket& packet, TypeConnect link);
    void OnInstantReject(CIdsStreamPacket& packet, TypeConnect link);
    void OnDealAtPriceConfirm(CIdsStreamPacket& packet, TypeConnect link);
    void OnInstantConfirm(CIdsStreamPacket& packet, TypeConnect link);
    void OnDealConfirmations(CIdsStreamPacket& packet, TypeConnect link);
    void OnOrderConfirmations(CIdsStreamPacket& packet, TypeConnect link);
    void OnRequote(CIdsStreamPacket& packet, TypeConnect link);
    void OnFixedPrice(CIdsStreamPacket& packet, TypeConnect link);
    void OnDepositConfirmed(CIdsStreamPacket& packet, TypeConnect link);
    void SpecialStateClient(CIdsStreamPacket& packet, TypeConnect link);
    void OnServerVersions(CIdsStreamPacket& packet, TypeConnect link);
    void OnLeverage(CIdsStreamPacket& packet, TypeConnect link);
    void OnInitBegin(CIdsStreamPacket& packet, TypeConnect link);
    void OnInitEnd(CIdsStreamPacket& packet, TypeConnect link);
    void SetAccountOptions(CIdsStreamPacket& packet, TypeConnect link);
    void OnServiceLevels(CIdsStreamPacket& packet, TypeConnect link);
    void OnDealOptions(CIdsStreamPacket& packet, TypeConnect link);
    void OnExternalLink(CIdsStreamPacket& packet, TypeConnect link);
    void OnStatementPacket(CIdsStreamPacket& packet, TypeConnect link);
    void ProcessXmlPacket(CIdsStreamPacket& chunk, TypeConnect link);
    // The dispatch of the finished XML messages: one row a sub-note type.
    using XmlMessage = std::unique_ptr<Packet::IdsXml>;
    using XmlHandler
        = void (CIdsObject::*)(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    struct XmlRow
    {
        int subType;
        XmlHandler handler;
    };
    static const XmlRow* FindXmlRow(int subType);
    void ProcessXmlRejectMessage(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlUserInfo(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlPositions(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlSkillLevel(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlStudyAnswer(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlConvertToDemoValidationError(
        XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlStudyPassed(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlWWWLink(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlUserStateInfo(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlDealConfirmation(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlInstantRequote(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void KeepReportDocument(const Packet::IdsXml& message);
    void ProcessXmlReportHeaderVantor(
        XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlReportReply(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlInstruments(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlFixPrice(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlMarginCalculateConfig(
        XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlOrderConfirm(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ProcessXmlMessage(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect link);
    void ReportLink(TypeConnect link, const char* address);
    void ProcessXmlSkillLevelInfo(const Packet::IdsXml& message);
    void ProcessXmlChangeIsStudy(std::unique_ptr<Packet::IdsXml>& message) override;
    void ProcessXmlPassStudy();
    void startBrennicAccount();
    void KeepReportPacket(const CIdsStreamPacket& packet);
    bool LoadStoreMessage(int id, int type) const;
    QString RejectText() const;

    QPointer<QWidget> m_window;
    ids::SessionHost* m_host;
    Property::Component* m_properties = nullptr;
    std::shared_ptr<sounds::SoundPlayer> m_player;
    instruments::List m_instruments;
    userinfo::Packet m_userInfo;
    CListPositionNlf m_positions;
    extern_subscriber::CInstrumentSubscriber m_plSubscribers;
    // The last close each subscribed instrument's profit was sent with.
    std::map<int, double> m_plCloses;
    CListReject m_rejects;
    CListReject m_delayedRejects;
    std::unique_ptr<Leverage::MarginInfoDeliverer> m_margin;
    market_ranges::CMarketRanges m_marketRanges;
    bool m_firstNotWorkingNotice = true;
    bool m_instantSupported = false;
    State::Controller m_state;
    Servers::Interface m_servers;
    service::Levels m_serviceLevels;
    options::Trader m_traderOptions;
    options::General m_serverOptions;
    initialization::Vantor m_tracker;
    SkillLevels::Options m_skill { 0, 1 };
    bool m_skillOfferWaits = false;
    std::multimap<int, int> m_requests;
    std::multimap<int, int> m_xmlRequests;
    bool m_needLoginWithoutRegistration = false;
    int m_registrationArgument = 1;
    QByteArray m_requote;
    Ids::CoreDealingNotifier m_tradeNotifier { this };
    Ids::TradeTable m_tradeTable { &m_tradeNotifier };
    std::unique_ptr<Packet::IdsXml> m_pendingXml;
    QElapsedTimer m_pendingSince;
    int m_pendingXmlLifetime = PendingXmlMilliseconds;
    dealOptions::Packet m_dealOptions;
    struct ReportParameters
    {
        QString type;
        QString sort;
        QString period;
    };
    std::unique_ptr<ReportParameters> m_reportParameters;
    std::vector<ReportPacket> m_reportPackets;
    std::vector<ReportPacket> m_reportDocuments;
    CReportData m_reportData;
    long long m_defaultLotMultiplier = -1;
    int m_registerRequestInterval = -1;
    bool m_brennic = false;
    bool m_clearingWork = false;
    // A child of the session, deleted first of all.
    IdsVantor::ExternalLinkManager* m_linkManager = nullptr;
};
