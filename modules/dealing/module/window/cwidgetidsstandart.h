#pragma once

#include "modules/dealing/session/object/sessionhost.h"
#include "modules/dealing/session/rejects/cmarketranges.h"

#include <QDialog>
#include <QWidget>

#include <memory>
#include <set>
#include <vector>

class CIdsModule;
struct CommonDealingRequest;
class CIdsObject;
struct zqdChangeExPos;
struct zqdDealAccount;
namespace Deal {
class SessionBridge;
}
namespace instruments {
class Item;
}
namespace Command {
class ICommand;
}
namespace Gui {
class DealingBaseForm;
class DefferedFormsManager;
} // namespace Gui
namespace IdsVantor {
class ComponentProperties;
}
namespace Property {
class Component;
}

// The dealing window of one trading account: it owns the account session, follows its login
// and stop, and tells the other modules about the account through the dealing events.
class CWidgetIdsStandart : public QWidget, public ids::SessionHost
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
    Deal::SessionBridge* GetDealSession() const { return m_deal.get(); }
    void StartGameMode();
    void StopGameMode();
    void LogOut();

    // The dealing forms' hosts. With an account logged in the dialog's parent is this window;
    // without one a form that may wait is queued (null answer) and any other gets a dialog
    // without parent.
    QDialog* CreateFormDialog(Gui::DealingBaseForm* form, QDialog** slot, bool mayWait);
    Gui::DefferedFormsManager& GetDefferedForms() const { return *m_defferedForms; }
    // A message form over this window, run modally.
    void ShowErrorDialog(int code, const QString& text, int status, const QString& title);
    // The market is closed: the notice, with the weekend game mode where the module can start it.
    void ShowNotWorkTimeGameDialog(int code, const QString& text, int kind);
    // A dealer message, once per id: modeless, queued while no account is logged in.
    void ShowDealerMessageWindow(unsigned id, const QString& text);
    // The remember-login setting of the window's settings block.
    void SetPropertyLastLogin(bool remember);
    void GenerateNextNumberAbout();

    // What the session asks of its window and module.
    void* GetMainWindowInterface() const override;
    void* GetModuleEventInterface() const override;
    QString GetGameModePassword() const override;
    int GetModuleMode() const override;
    void ExitGameMode() override;
    void InitCompetitionMode(CIdsObject* session) override;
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
    void ShowMessageForm(int status, int code, const QString& text, const QString& title) override;

protected:
    void customEvent(QEvent* event) override;

private slots:
    void StartInterfaceIds();
    void WndStopSession(int kind);
    void ChangeWorkWidget(market_ranges::CMarketRanges ranges);

private:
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
    std::unique_ptr<Gui::DefferedFormsManager> m_defferedForms;
    std::set<unsigned> m_dealerMessages;
    // The commands of the dealer message forms, kept while the window lives.
    std::vector<std::unique_ptr<Command::ICommand>> m_commands;
    std::unique_ptr<Deal::SessionBridge> m_deal;
};
