/*
 * Keeps the shell's copy of one dealing account and its list of price subscriptions in step with
 * the dealing module. Init stores the module handle and subscribes this object to core events;
 * IsAccountEvent picks out the events meant for it, and ReceiveMessage applies their payloads to
 * the account and the positions. Questions and window requests go out through Send or the
 * m_dealing wrapper, with the stored account as the session. Price changes arrive by a separate
 * callback, PositionProfitLossChanged, which sets the direction shown in the instrument bar.
 */
#include "modules/shell/accounts/accounts.h"

#include "api/callbackmessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "framework/module/cmodule.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/dialogs/dialogpresenter.h"
#include "modules/shell/charts/graphframewidgetheadpart.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"

#include <QMessageBox>

#include <algorithm>

#include <cstring>
#include <new>

namespace dealing {

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

QString NameOf(const char (&name)[20])
{
    // A name that fills all 20 bytes has no terminator, so the length is bounded by the array. The
    // reference parameter keeps sizeof at 20 instead of the size of a pointer.
    return QString::fromLatin1(name, qsizetype(strnlen(name, sizeof name)));
}

bool SameName(const char (&a)[20], const char (&b)[20])
{
    // All 20 bytes count, those after the terminator too, so equal names match only when both are
    // padded alike.
    return std::memcmp(a, b, sizeof a) == 0;
}
} // namespace

Accounts::Accounts()
    : m_dealing(std::make_shared<IdsModuleWrapper>())
{
    std::memset(static_cast<void*>(&m_account), 0, sizeof m_account);
}

Accounts::~Accounts() = default;

void Accounts::Reset()
{
    // Sends nothing to the dealing module; cancelling subscriptions is the work of
    // ClearCallbackPositions.
    m_dealingHandle = nullptr;
    std::memset(static_cast<void*>(&m_account), 0, sizeof m_account);
    m_positions.clear();
    m_notLoggedIn = 1;
    m_kind = KindNone;
    m_dealing = std::make_shared<IdsModuleWrapper>();
}

int Accounts::KindOf(int32_t type)
{
    // The numbers cross over: type 0 gives KindReal, which is 1, and type 1 gives KindZero, which
    // is 0. An unknown type counts as no account.
    switch (type) {
    case 0:
        return KindReal;
    case 1:
        return KindZero;
    case 2:
        return KindTwo;
    case 3:
        return KindThree;
    default:
        return KindNone;
    }
}

int Accounts::Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    CModule* module = GetModule();
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    // Without a module or send function the result is 0 and output parameters stay untouched, so
    // callers set them to a default before the call.
    return send ? send(m_dealingHandle, message, p1, p2) : 0;
}

void Accounts::Init(void* dealingHandle)
{
    m_dealingHandle = dealingHandle;
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(ZQ_DEALING_EVENT_NAME), module->GetEventInterface(), this);
    // Room for one account, written straight into m_account. The kind and the login state are not
    // derived here; ChangeAuthorizeAccount does that.
    zqdListDealAccount list { 1, &m_account };
    Send(ZQDEALING_GET_LIST_ACCOUNT, param(&list), 0);
}

bool Accounts::IsAccountEvent(const ZQEvent* event) const
{
    // The receiver is the pointer Init passed to CoreEventSubscribe, so events for other
    // subscribers drop out here.
    if (!event || event->receiverObject != static_cast<const void*>(this))
        return false;
    switch (event->code) {
    case ZqDealingAddAccount:
    case ZqDealingDelAccount:
    case ZQDEALING_EVENT_POSITION_ADDED:
    case ZQDEALING_EVENT_POSITION_DELETED:
    case ZQDEALING_EVENT_ACCOUNT_CHANGED:
    case ZQDEALING_EVENT_TARIFF_CHANGED:
        return true;
    default:
        return false;
    }
}

int Accounts::ReceiveMessage(int code, const void* payload)
{
    // The code alone decides the type the payload is cast to, so the two must belong together. A
    // null payload is ignored by each handler.
    switch (code) {
    case ZqDealingAddAccount:
        AddAuthorizeAccount(static_cast<const zqdDealAccount*>(payload));
        break;
    case ZqDealingDelAccount:
        RemoveAuthorizeAccount(static_cast<const zqdDealAccount*>(payload));
        break;
    case ZQDEALING_EVENT_POSITION_ADDED:
        AppendPositionToList(static_cast<const zqdPosition*>(payload));
        break;
    case ZQDEALING_EVENT_POSITION_DELETED:
        RemovePositionToList(static_cast<const zqdPosition*>(payload));
        break;
    case ZQDEALING_EVENT_ACCOUNT_CHANGED:
    case ZQDEALING_EVENT_TARIFF_CHANGED:
        ChangeAuthorizeAccount(static_cast<const zqdDealAccount*>(payload));
        break;
    default:
        break;
    }
    // Runs for every code, after the handler, so the buttons follow the account as it now stands.
    UpdatePositionsInfo();
    return 0;
}

void Accounts::AddAuthorizeAccount(const zqdDealAccount* account)
{
    if (!m_dealingHandle || !account)
        return;
    // The account goes in first, because UpdateCallbackPositions asks for the positions of
    // m_account.
    ChangeAuthorizeAccount(account);
    UpdateCallbackPositions();
}

void Accounts::ChangeAuthorizeAccount(const zqdDealAccount* account)
{
    if (!m_dealingHandle || !account)
        return;
    // The whole record is copied, so the payload need not outlive the call.
    std::memcpy(static_cast<void*>(&m_account), account, sizeof m_account);
    m_kind = KindOf(m_account.type);
    m_notLoggedIn = 0;
}

void Accounts::RemoveAuthorizeAccount(const zqdDealAccount* account)
{
    if (!m_dealingHandle || !account)
        return;
    // The dealing module keeps calling a subscription nobody cancelled.
    ClearCallbackPositions();
    std::memset(static_cast<void*>(&m_account), 0, sizeof m_account);
    m_kind = KindNone;
    m_notLoggedIn = 1;
}

bool Accounts::AskBool(unsigned message) const
{
    // Stays false when nobody answers.
    bool answer = false;
    Send(message, param(m_account.account), param(&answer));
    return answer;
}

bool Accounts::IsDealingBusy() const
{
    return AskBool(ZQDEALING_IS_BUSY);
}

bool Accounts::IsTemporaryAccount() const
{
    return AskBool(ZQDEALING_IS_TEMPORARY_ACCOUNT);
}

bool Accounts::CanChangePassword() const
{
    return !IsTemporaryAccount() && IsDealingLoggined();
}

bool Accounts::CanChangeDeposit() const
{
    // An account of KindZero only has to be logged in; the other kinds must be temporary as well.
    if (m_kind == KindZero)
        return IsDealingLoggined();
    return IsTemporaryAccount() && IsDealingLoggined();
}

bool Accounts::NeedInLoginRegistration(int level) const
{
    zqdDelaySwitchLevel record { level, 0 };
    Send(ZQDEALING_DELAY_SWITCH_LEVEL, param(m_account.account), param(&record));
    return record.needLogin != 0;
}

bool Accounts::IsAuthorizationCompleted() const
{
    bool done = false;
    // Two conditions: the call itself succeeded and the flag it wrote is true.
    return m_dealing->ZqDealingIsAuthorizationCompleted(m_account.account, done) && done;
}

bool Accounts::IsEnableAction() const
{
    if (m_account.account)
        return true;
    ShellContext* shell = ShellContext::Instance();
    QWidget* parent = shell ? shell->GetMainWindow() : nullptr;
    Gui::DialogPresenter::ExecOwned(
        new QMessageBox(QMessageBox::Information, shell ? shell->tr("ma0109") : QStringLiteral("ma0109"),
            shell ? shell->tr("Main0002") : QStringLiteral("Main0002"), QMessageBox::Ok, parent));
    return false;
}

int Accounts::ShowTerminalWindow(FormType form) const
{
    idsShowWindowParams params { form };
    // Turns success into 0 and failure into 1. Unlike the other Show methods, this one does not
    // ask IsEnableAction first.
    return m_dealing->ZqDealingShowWindow(m_account.account, &params) ? 0 : 1;
}

int Accounts::ShowDealingLogoutDialog() const
{
    if (!IsEnableAction())
        return 0;
    return Send(ZQDEALING_CLOSE_ACCOUNT, param(m_account.account), 0);
}

int Accounts::SendPositionRequest(unsigned message, int32_t operation) const
{
    // IsEnableAction has already shown its box when it answers false, so the 0 needs no further
    // message.
    if (!IsEnableAction())
        return 0;
    // The position forms share this request and differ in message and operation: closing sends 1,
    // dealing 0, the wizard 3. Fields not set below go out as zero.
    zqdChangePos request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    request.dealingInterface = m_account.dealingInterface;
    request.session = m_account.account;
    request.operation = operation;
    return Send(message, param(&request), 0);
}

int Accounts::ShowClosePositionWindow() const
{
    return SendPositionRequest(ZQDEALING_SET_POSITION, 1);
}

int Accounts::ShowDealPositionWindow() const
{
    return SendPositionRequest(ZQDEALING_SET_POSITION, 0);
}

int Accounts::ShowWizardWindow() const
{
    return SendPositionRequest(ZQDEALING_SET_POSITION_WIZARD, 3);
}

int Accounts::ShowChangePositionWindow() const
{
    return SendPositionRequest(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, 0);
}

int Accounts::ShowLimitWindow() const
{
    if (!IsEnableAction())
        return 0;
    zqdChangeOrder request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    request.dealingInterface = m_account.dealingInterface;
    request.session = m_account.account;
    request.operation = 0;
    return Send(ZQDEALING_SET_ORDER, param(&request), 0);
}

void Accounts::UpdatePositionsInfo()
{
    // An unanswered request leaves 0, which disables the buttons.
    int32_t count = 0;
    Send(ZQDEALING_GET_COUNT_POSITION, param(m_account.account), param(&count));
    if (ShellContext* shell = ShellContext::Instance())
        shell->EnableSomeToolBarButtons(count > 0);
}

void Accounts::UpdateCallbackPositions()
{
    int32_t count = 0;
    Send(ZQDEALING_GET_COUNT_POSITION, param(m_account.account), param(&count));
    if (count < 1)
        return;
    // The count comes from another module, so a failed allocation gives null and ends the update
    // instead of throwing.
    std::unique_ptr<zqdPosition[]> positions(new (std::nothrow) zqdPosition[size_t(count)]);
    if (!positions)
        return;
    std::memset(static_cast<void*>(positions.get()), 0, sizeof(zqdPosition) * size_t(count));
    zqdListPositions list { count, positions.get() };
    Send(ZQDEALING_GET_LIST_POSITION, param(m_account.account), param(&list));
    // The dealing module may write fewer than it counted, never more than the capacity.
    const int32_t listed = list.count;
    // With 5 counted, a reported 3 reads three entries and a reported 7 still reads five.
    const int32_t written = std::min(listed, count);
    for (int32_t i = 0; i < written; ++i)
        AppendPositionToList(&positions[size_t(i)]);
}

zqdSubscribePlEvent Accounts::SubscriptionOf(const zqdPosition& position) const
{
    zqdSubscribePlEvent subscription;
    std::memset(static_cast<void*>(&subscription), 0, sizeof subscription);
    subscription.dealingInterface = position.dealingInterface;
    subscription.session = position.session;
    CModule* module = GetModule();
    subscription.subscriberInterface = module ? module->GetEventInterface() : nullptr;
    // The address of this object is part of the subscription's identity; PositionProfitLossChanged
    // compares it. The cast is needed because the method is const and the field is not.
    subscription.subscriber = const_cast<Accounts*>(this);
    // The symbol whole, zero-padded: the dealing module finds the instrument by it.
    std::memcpy(
        subscription.instrument, position.instrument.identifier, sizeof position.instrument.identifier);
    return subscription;
}

std::vector<zqdOutPlEvent>::iterator Accounts::FindPosition(const zqdPosition& position)
{
    // Interface, session and symbol form the key, so two positions that agree in all three share
    // one entry.
    const zqdSubscribePlEvent key = SubscriptionOf(position);
    return std::find_if(m_positions.begin(), m_positions.end(), [&](const zqdOutPlEvent& entry) {
        return entry.subscription.dealingInterface == key.dealingInterface
            && entry.subscription.session == key.session
            && SameName(entry.subscription.instrument, key.instrument);
    });
}

void Accounts::AppendPositionToList(const zqdPosition* position)
{
    // A position already in the list is skipped, so UpdateCallbackPositions can run again without
    // subscribing twice.
    if (!position || FindPosition(*position) != m_positions.end())
        return;
    zqdOutPlEvent entry;
    std::memset(static_cast<void*>(&entry), 0, sizeof entry);
    entry.subscription = SubscriptionOf(*position);
    std::memcpy(entry.price, position->initialPrice, sizeof entry.price);
    // The callback captures a bare this, so it may run only while this object lives.
    coreSubscribeEvent subscribe { std::any(entry.subscription),
        [this](std::any value) { return PositionProfitLossChanged(std::move(value)); } };
    CModule* module = GetModule();
    if (module && module->GetSendFunction())
        module->GetSendFunction()(position->dealingInterface, CORE_CALLBACK_SUBSCRIBE, param(&subscribe), 0);
    m_positions.push_back(entry);
}

void Accounts::Unsubscribe(const zqdOutPlEvent& entry) const
{
    // The same record as in the subscribe call names what to cancel; the callback stays empty.
    coreSubscribeEvent unsubscribe { std::any(entry.subscription), {} };
    CModule* module = GetModule();
    if (module && module->GetSendFunction())
        module->GetSendFunction()(
            entry.subscription.dealingInterface, CORE_CALLBACK_UNSUBSCRIBE, param(&unsubscribe), 0);
}

void Accounts::RemovePositionToList(const zqdPosition* position)
{
    if (!position)
        return;
    auto found = FindPosition(*position);
    if (found == m_positions.end())
        return;
    Unsubscribe(*found);
    // Taken before the erase, which invalidates found; the bar still needs the name to clear its
    // direction.
    const QString name = NameOf(found->subscription.instrument);
    m_positions.erase(found);
    if (Gui::GraphFrameWidgetHeadPart* bar = GetInstrumentsWidget())
        bar->SetPriceChangeDirection(name, Model::InstrumentsListItem::NoDirection);
}

void Accounts::ClearCallbackPositions()
{
    // Unsubscribe leaves the list alone, so the loop can run over it and the clearing comes
    // afterwards.
    for (const zqdOutPlEvent& entry : m_positions)
        Unsubscribe(entry);
    m_positions.clear();
}

int Accounts::PositionProfitLossChanged(std::any value)
{
    // The pointer form of any_cast gives null for another type instead of throwing.
    const zqdOutPlEvent* event = std::any_cast<zqdOutPlEvent>(&value);
    if (!event)
        return 0;
    // An event whose position has left the list finds no entry and changes nothing in the bar.
    const auto found = std::find_if(m_positions.begin(), m_positions.end(), [&](const zqdOutPlEvent& entry) {
        return entry.subscription.dealingInterface == event->subscription.dealingInterface
            && entry.subscription.session == event->subscription.session
            && entry.subscription.subscriberInterface == event->subscription.subscriberInterface
            && entry.subscription.subscriber == event->subscription.subscriber
            && SameName(entry.subscription.instrument, event->subscription.instrument);
    });
    Gui::GraphFrameWidgetHeadPart* bar = found != m_positions.end() ? GetInstrumentsWidget() : nullptr;
    if (bar)
        bar->SetPriceChangeDirection(NameOf(event->subscription.instrument),
            Model::InstrumentsListItem::MainModulePriceDirection(event->direction));
    return 0;
}

Gui::GraphFrameWidgetHeadPart* Accounts::GetInstrumentsWidget()
{
    // The QPointer turns null when the widget is destroyed, which starts a new search. A search
    // that finds nothing is repeated on the next call.
    if (!m_instrumentsWidget) {
        ShellContext* module = ShellContext::Instance();
        Gui::MainWindow* window = module ? module->GetMainWindow() : nullptr;
        m_instrumentsWidget = window ? window->findChild<Gui::GraphFrameWidgetHeadPart*>() : nullptr;
    }
    return m_instrumentsWidget;
}

} // namespace dealing
