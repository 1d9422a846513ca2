#pragma once

#include "api/dealingrecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/api/positionrecords.h"

#include <QPointer>

#include <any>
#include <memory>
#include <vector>

class IdsModuleWrapper;

namespace Gui {
class GraphFrameWidgetHeadPart;
}
struct ZQEvent;

namespace dealing {

// The shell's view of the dealing module: the active account, what it may do, its forms, and
// one price subscription per open position.
class Accounts
{
public:
    // Account kinds from the account type.
    enum Kind { KindZero = 0, KindReal = 1, KindTwo = 2, KindThree = 3, KindNone = 4 };

    Accounts();
    ~Accounts();
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    // Back to the state of construction: no dealing module, no account.
    void Reset();
    void Init(void* dealingHandle);
    int ReceiveMessage(int code, const void* payload);
    bool IsAccountEvent(const ZQEvent* event) const;

    bool IsDealingLoggined() const { return m_notLoggedIn == 0; }
    bool IsRealAccount() const { return m_kind == KindReal; }
    bool IsDealingBusy() const;
    bool IsTemporaryAccount() const;
    bool CanChangePassword() const;
    bool CanChangeDeposit() const;
    bool NeedInLoginRegistration(int level) const;
    bool IsAuthorizationCompleted() const;
    // With a session, true; without one the login-required box shows and the answer is false.
    bool IsEnableAction() const;

    int ShowTerminalWindow(FormType form) const;
    int ShowDealingLogoutDialog() const;
    int ShowClosePositionWindow() const;
    int ShowDealPositionWindow() const;
    int ShowWizardWindow() const;
    int ShowChangePositionWindow() const;
    int ShowLimitWindow() const;

    void AddAuthorizeAccount(const zqdDealAccount* account);
    void ChangeAuthorizeAccount(const zqdDealAccount* account);
    void RemoveAuthorizeAccount(const zqdDealAccount* account);

    void UpdatePositionsInfo();
    void UpdateCallbackPositions();
    void AppendPositionToList(const zqdPosition* position);
    void RemovePositionToList(const zqdPosition* position);
    void ClearCallbackPositions();
    int PositionProfitLossChanged(std::any value);
    // The instrument bar of the chart page, looked up once while it lives; null without one.
    Gui::GraphFrameWidgetHeadPart* GetInstrumentsWidget();

    const zqdDealAccount& GetAccount() const { return m_account; }
    const std::vector<zqdOutPlEvent>& GetPositions() const { return m_positions; }
    int GetKind() const { return m_kind; }
    void* GetDealingHandle() const { return m_dealingHandle; }

private:
    static int KindOf(int32_t type);
    int Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool AskBool(unsigned message) const;
    int SendPositionRequest(unsigned message, int32_t operation) const;
    zqdSubscribePlEvent SubscriptionOf(const zqdPosition& position) const;
    std::vector<zqdOutPlEvent>::iterator FindPosition(const zqdPosition& position);
    void Unsubscribe(const zqdOutPlEvent& entry) const;

    void* m_dealingHandle = nullptr;
    zqdDealAccount m_account;
    std::vector<zqdOutPlEvent> m_positions;
    int m_notLoggedIn = 1;
    int m_kind = KindNone;
    std::shared_ptr<IdsModuleWrapper> m_dealing;
    QPointer<Gui::GraphFrameWidgetHeadPart> m_instrumentsWidget;
};

} // namespace dealing
