#pragma once

#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/frontend/dealsession/dealwindow.h"
#include "modules/dealing/frontend/positions/positionactions.h"
#include "modules/dealing/frontend/sidepanel/informationactions.h"
#include "modules/dealing/session/account/stateuserdata.h"
#include "modules/dealing/session/object/sessionhost.h"
#include "modules/dealing/session/rejects/cmarketranges.h"

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <set>
#include <vector>

class CIdsModule;
namespace Controller {
class Web;
}
class CXMLWorkData;
struct mwiCheckItemLevel;
struct CommonDealingRequest;
class CIdsObject;
class CPositionNlf;

struct idsShowWindowParams;
struct zqdChangeExPos;
struct zqdDealAccount;
namespace auto_sales {
class CAutoSalesMain;
}
namespace Deal {
class Properties;
class WindowDealSession;
} // namespace Deal
namespace instruments {
class Item;
}
namespace Command {
class ICommand;
}
namespace events {
class EventPosition;
}
class CReportData;
namespace Gui {
class BaseQmlForm;
class FormExecutedOrders;
class FormInformation;
class FormPosition;
class DealingBaseForm;
class DefferedFormsManager;
class ReportWindows;
} // namespace Gui
namespace IdsModule {
class AuthorizationObject;
}
namespace DelayLevel {
class SkillLevelChanger;
}
namespace idsGame {
class CIDSGameObject;
}
namespace IdsVantor {
class ComponentProperties;
}
namespace Ids {
class AuthorizationCustomer;
class AuthorizationService;
} // namespace Ids
namespace Property {
class Component;
}

// The dealing window of one trading account: it owns the account session, follows its login
// and stop, and tells the other modules about the account through the dealing events.
class CWidgetIdsStandart : public QWidget,
                           public ids::SessionHost,
                           public Gui::PositionActions,
                           public Gui::InformationActions,
                           public Deal::DealWindow
{
    Q_OBJECT

public:
    CWidgetIdsStandart(QWidget* parent, CIdsModule* module);
    ~CWidgetIdsStandart() override;

    CIdsObject* GetIdsObject() const { return m_session.get(); }
    Property::Component* GetComponentProperties() const { return m_properties.get(); }
    bool IsLogIn() const;
    void FillZqDealingData(zqdDealAccount* account) const;
    void SendChangeAccount(int event, int value) override;
    QString GetInfoOS() const override;
    void SetStateIdsObject(int state);
    void ChangeQuote(const instruments::Item* item);
    // The instant client deals for 16025; without one nothing is sent and the answer is 1.
    int MakeDealByInstantClient(zqdChangeExPos* record);
    // 16051 of another module; 1 before the first completed login.
    int HandleDealingRequest(const CommonDealingRequest& request);
    // The session as the deal clients see it; null before the first completed login.
    Deal::WindowDealSession* GetDealSession() const { return m_deal.get(); }
    // The session's sales prompts.
    auto_sales::CAutoSalesMain* GetSalesPrompts() const { return m_sales.get(); }
    void StartGameMode();
    void StopGameMode();
    void LogOut();
    // 3570: a change of the program's level that the server's skill level must follow.
    bool CheckLevelChange(const mwiCheckItemLevel* record);
    // "DelayChangeLevelEvent" delivered to `handle`.
    void DelayCheckLevelChange(void* handle, mwiCheckItemLevel* record);
    DelayLevel::SkillLevelChanger* GetLevelChanger() const { return m_levelChanger.get(); }
    // The game-mode statistics session of a broker account; null without one.
    idsGame::CIDSGameObject* GetGameObject() const { return m_gameObject.get(); }
    void ClearStatisticIds();
    // 16062: the window's one login service, made for its first customer.
    Ids::AuthorizationService* GetAuthorizationService(Ids::AuthorizationCustomer* customer, QWidget* parent);
    IdsModule::AuthorizationObject* GetAuthorizationObject() const { return m_authorization; }
    // Deletes the login service from the event loop.
    void ReleaseAuthorizationService();

    // The two panels: the positions list (also the parent of the dealing form dialog) and the
    // account information beside it. They are QML forms, made when the window is first shown or
    // when a caller first needs one, not with the window: the window is made at start, in a
    // hidden host, long before the desk that shows it.
    Gui::FormPosition* GetFormPosition() const;
    QWidget* GetDialogsParent() const;
    Gui::FormInformation* GetFormInformation() const;
    // The position selected in the positions list and its instrument; null without one.
    const CPositionNlf* GetCurrentExPosition() const override;
    const instruments::Item* GetCurrentExInstr() const override;
    // A deal client waits for the server, or the form dialog's form is processing.
    bool IsBusyForServer() const;
    Gui::QmlFormDialog* GetFormDialog() const { return m_formDialog; }

    // The one non-modal dealing form: a form being processed is never replaced, the newcomer
    // is deleted instead.
    void ShowForm(Gui::BaseQmlForm* form);
    // A modal service form over this window; the dialog's result.
    int ExecServiceForm(Gui::BaseQmlForm* form);
    // 16050: the service form of the kind.
    void ShowWindowForm(const idsShowWindowParams& params) override;
    // A deal or position request (64010 codes 0 and 3, the menu's Position item).
    void ShowPositionDialog(const CPositionNlf* position, const instruments::Item* item, bool checkNewDeal,
        const zqdChangeExPos* exPos);
    void ShowDealDialog(const Deal::Properties& properties, const instruments::Item* item) override;
    void ShowDealDialog(
        const CPositionNlf* position, const instruments::Item* item, bool useSelection) override;
    // `held`: the chart's instrument, which has a position the wizard cannot open; it says so.
    void ShowWizardDialog(const instruments::Item* item, const instruments::Item* held = nullptr);
    void ShowChangeDialog(const CPositionNlf* position) override;
    void ShowChangePositionDialog(const CPositionNlf* position);
    void ShowCloseDialog(const CPositionNlf* position) override;
    void ShowLimitDialog(const CPositionNlf* position) override;
    void ShowStartReport() override;
    void ShowReportMessage(int status, const QString& first, const QString& second, const QString& third);
    // A statement the server wrote, in the kept report viewer.
    void ShowReportWindow(const CReportData& data);
    Gui::ReportWindows* GetReportWindows() const { return m_reports.get(); }
    void ShowAccountInfoDialog();
    void ShowDealingVersionDialog();
    void ShowChangeQuoteModeDialog();
    void ShowChangeDepositDialog();
    void ShowChangeIsStudyModeDialog();
    void ShowReplenishMoneyDialog() override;
    // The window runs the command when registration ends; it takes it.
    void ShowRegistrationWindow(Command::ICommand* command);
    QDialog* GetRegistrationWindow() const { return m_registrationWindow; }
    // False when a registration request is open already; `result` takes the dialog's result.
    bool ShowFormDemoRequestRegistration(bool flag, int& result) override;
    // The registration window, whose end switches the program to the level.
    void ShowRegistrationForLevel(int level) override;
    void ShowSelectPositionDialog();
    void ShowMainPopupMenu(const QPoint& point);
    QMenu* GetPopupMenu() const { return m_popupMenu; }
    // The orders the server executed: while logged out (after a login) and online.
    void ShowDeadPosition();
    void ShowOnlineExecutedOrders();
    void ShowOfflineExecutedOrders();
    void ShowMarginCallPositions();
    // An executed-orders form and its dialog, kept while the dialog is visible.
    struct ExecutedOrdersSlot
    {
        QPointer<Gui::FormExecutedOrders> form;
        QDialog* dialog = nullptr;
    };
    // One pass over the dead positions: those that hit a limit, or with `marginCall` the others.
    void ShowExecutedOrdersPass(bool online, bool marginCall, ExecutedOrdersSlot& slot);
    // The slot's dialog while its form is in it, else null.
    static QDialog* LiveDialog(const ExecutedOrdersSlot& slot);
    void UpdatePositions();
    void PropertyChanged();
    void SetDefaultInstrument(const QString& name);
    void SetActivePosition(const QString& name) override;

    // The dealing forms' hosts. With an account logged in the dialog's parent is this window;
    // without one a form that may wait is queued (null answer) and any other gets a dialog
    // without parent.
    QDialog* CreateFormDialog(Gui::DealingBaseForm* form, QDialog** slot, bool mayWait);
    Gui::DefferedFormsManager& GetDefferedForms() const { return *m_defferedForms; }
    // A message form over this window, run modally.
    void ShowErrorDialog(int code, const QString& text, int status, const QString& title) override;
    // The market is closed: the notice, with the weekend game mode where the module can start it.
    void ShowNotWorkTimeGameDialog(int code, const QString& text, int kind) override;
    // A dealer message, once per id: modeless, queued while no account is logged in.
    void ShowDealerMessage(const QString& text);
    void ShowDealerMessageWindow(unsigned id, const QString& text);
    // The remember-login setting of the window's settings block.
    void SetPropertyLastLogin(bool remember);
    // The settings block in the desk's node "IDSVANTOR".
    void Serialize(CXMLWorkData* data, bool load);
    void GenerateNextNumberAbout();

    // What the session asks of its window and module.
    void* GetMainWindowInterface() const override;
    void* GetModuleEventInterface() const override;
    QString GetGameModePassword() const override;
    int GetModuleMode() const override;
    void ExitGameMode() override;
    void InitCompetitionMode(CIdsObject* session) override;
    void InitGameMode(CIdsObject* session) override;
    void InstrumentsChanged(CIdsObject* session) override;
    QString Text(const char* key) const override;
    QString BuiltInText(const char* key) const override;
    QString GetTavrinRef() const override;
    QString GetSiteSupportLink() const override;
    int GetMoneyPosition() const override;
    QString GetCurrencySign() const override;
    void CloseMainWindowDialogs() const override;
    void SwitchProgramToSkillLevel(int level) override;
    void ServerSkillLevelChanged(bool found) override;
    bool IsBusy() const override;
    void CloseNotProcessedDealingForms(bool all) override;
    void EmitEventPosition(zqdPosition& record, int event) const override;
    void EmitEventOrder(zqdOrder& record, int event) const override;
    bool IsShowNumAccount() const override;
    void SendBrennicAccount(bool partner) override;
    bool GetRememberPassword(bool fallback) const override;
    void SetRememberPassword(bool remember) override;
    void ShowNoLoginErrorDialog() override;
    void SendMessageToStore(const QString& title, const QString& text, bool show) override;
    // The first-time notices of the message store (163-165), each loaded once for good.
    void CheckAddMoneyMessage() override;
    void CheckDelMoneyMessage() override;
    void CheckOverTurnMoneyMessage() override;
    void ShowPageGraph(const QString& name) override;
    void CreateGameModeInstant(const QString& login, const QString& password, int operation) override;
    // What the window's deals show in it.
    QWidget* DealWindowWidget() override { return this; }
    void AddLongWaitPriceEvent() override;
    QString GetFundingLink() const override;
    // The external links of the account: asked from the server, shown by the web controller.
    void StartShowExternalLinkProcess(unsigned short id);
    void ShowExternalLink(unsigned short id, const QString& link) override;
    Controller::Web* GetWebController() const { return m_web.get(); }

signals:
    // The account's information or options changed: the deal forms read them again.
    void userInfoWasUpdated();
    void StartDelaySwitchLevel(void* handle, mwiCheckItemLevel* record);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void customEvent(QEvent* event) override;
    // The panels are made as the window first shows.
    void showEvent(QShowEvent* event) override;

public slots:
    void ShowDealDlg();
    void ShowLimitDlg();
    void ShowCloseDlg();
    void ShowReportDlg();
    void ChangePasswordDlg();
    void TimeoutRegisterRequest() override;

private slots:
    void StartInterfaceIds();
    void WndStopSession(int kind);
    void ChangeWorkWidget(market_ranges::CMarketRanges ranges);
    void MessUserStateInfo(stateuser::Data state);
    void OnLevelChanged(int oldLevel, int newLevel);
    void OnFormDialogFinished();
    void InitViewSystem();
    void UserExChanged();
    void RebindPosition();
    void ShowDealerMessageXml(long long id, const QString& text);
    void UserInfoChanged();
    void RegistrationWindowDestroyed(QObject* window);
    void OnConvertToDemoCompletedSuccessfully();

private:
    void CreateAllComponents();
    // The repeating registration offer of a temporary account, at the server's interval.
    void StartTemporartyAccountTimer();
    void StopTemporaryAccountTimer();
    // The login's account event, settings, password and sound.
    void AnnounceLogin();
    // The module's defaults ("IDS_VANTOR") for a new window's settings block.
    void setStartParam();
    void SendMessageForId(int id);
    // 64010: the form the session asked for.
    void PositionRequest(const events::EventPosition& request);
    void CreateWorkWidget();
    // A web window that cannot be made (its library did not load): logged by its class name.
    void LogMissingForm(const char* className) const;
    // The position form requests resolve a missing position to the selected one; false when
    // there is none (the select-position message was shown).
    bool ResolvePosition(const CPositionNlf*& position);
    void SwitchToGameMode(int kind, const QString& login, const QString& password);
    // The one place the deal clients of a session are made at login completion and deleted at
    // its stop.
    void ConnectDealClients();
    void DeleteDealClients();

    CIdsModule* m_module;
    std::shared_ptr<IdsVantor::ComponentProperties> m_componentProperties;
    // Made before the session, which keeps a pointer to it, and deleted after it.
    std::unique_ptr<Property::Component> m_properties;
    std::unique_ptr<CIdsObject> m_session;
    // The report viewer, which hears the session: deleted before it.
    std::unique_ptr<Gui::ReportWindows> m_reports;
    std::unique_ptr<Gui::DefferedFormsManager> m_defferedForms;
    std::set<unsigned> m_dealerMessages;
    // The commands of the dealer message forms, kept while the window lives.
    std::vector<std::unique_ptr<Command::ICommand>> m_commands;
    std::unique_ptr<Deal::WindowDealSession> m_deal;
    // The panels are children of this window; null until they are made.
    Gui::FormPosition* m_formPosition = nullptr;
    Gui::FormInformation* m_formInformation = nullptr;
    QPointer<Gui::QmlFormDialog> m_formDialog;
    QPointer<QMenu> m_popupMenu;
    IdsModule::AuthorizationObject* m_authorization = nullptr;
    std::shared_ptr<DelayLevel::SkillLevelChanger> m_levelChanger;
    std::unique_ptr<idsGame::CIDSGameObject> m_gameObject;
    QPointer<QTimer> m_temporaryTimer;
    ExecutedOrdersSlot m_onlineOrders;
    ExecutedOrdersSlot m_offlineOrders;
    ExecutedOrdersSlot m_marginCallOrders;
    // The one registration or conversion window and the command it runs when it has gone.
    QPointer<QDialog> m_registrationWindow;
    std::unique_ptr<Command::ICommand> m_registrationCommand;
    // The registration request while it runs, one at a time in this window.
    QPointer<QDialog> m_registrationRequest;
    // Made with the work widget; its web windows go before the session.
    std::unique_ptr<Controller::Web> m_web;
    // The sales prompts of the session: their worker is joined before the session goes.
    std::unique_ptr<auto_sales::CAutoSalesMain> m_sales;
};
