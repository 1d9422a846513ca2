// The dealing module's message table: one row a message, each naming the member that answers
// it, and those members. A session named in a message is used only while a live dealing window
// holds it; an unknown session answers 1.

#include "modules/dealing/module/cidsmodule.h"

#include "api/callbackmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingpositionrecords.h"
#include "api/dealingrecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/transportmessages.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/module/messageparams.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/logins/logininputmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/transport/api/linkrecords.h"

#include <cstring>

namespace {

// Word 1 of a record: the session it names.
void* SessionOf(ZQ_WPARAM p1)
{
    void* session = nullptr;
    std::memcpy(&session, reinterpret_cast<const char*>(p1) + sizeof(void*), sizeof session);
    return session;
}

template <class T> void Put(ZQ_LPARAM p2, const T& value)
{
    std::memcpy(reinterpret_cast<void*>(p2), &value, sizeof value);
}

} // namespace

MessageTable CIdsModule::BuildMessages()
{
    using T = MessageTable;
    // 3062 (loading ended) has no row: a dealing window does nothing on it.
    MessageTable table;
    table.Add(std::vector<MessageTable::Row> {
        T::On(MWI_TEST_PROXY, this, &CIdsModule::MwiTestProxy),
        T::On(MWI_CHECK_LEVEL_CHANGE, this, &CIdsModule::MwiCheckLevelChange),
        T::On(CORE_CALLBACK_SUBSCRIBE, this, &CIdsModule::CoreCallbackSubscribe),
        T::On(CORE_CALLBACK_UNSUBSCRIBE, this, &CIdsModule::CoreCallbackUnsubscribe),
        T::On(ZQDEALING_START_GAME_MODE, this, &CIdsModule::ZqDealingStartGameMode),
        T::On(ZQDEALING_GET_COUNT_ACCOUNT, this, &CIdsModule::ZQDealingGetCountAccount),
        T::On(ZQDEALING_GET_LIST_ACCOUNT, this, &CIdsModule::ZQDealingGetListAccount),
        T::On(ZQDEALING_GET_COUNT_POSITION, this, &CIdsModule::ZQDealingGetCountPosition),
        T::On(ZQDEALING_GET_COUNT_ORDER, this, &CIdsModule::ZQDealingGetCountOrder),
        T::On(ZQDEALING_GET_LIST_POSITION, this, &CIdsModule::ZQDealingGetListPosition),
        T::On(ZQDEALING_GET_LIST_ORDER, this, &CIdsModule::ZQDealingGetListOrder),
        T::On(ZQDEALING_SET_ORDER, this, &CIdsModule::ZQDealingSetOrder),
        T::On(ZQDEALING_SET_POSITION, this, &CIdsModule::ZQDealingSetPosition),
        T::On(ZQDEALING_CLOSE_ACCOUNT, this, &CIdsModule::ZQDealingCloseAccount),
        T::On(ZQDEALING_SET_EX_POSITION, this, &CIdsModule::ZqDealingSetExPosition),
        T::On(ZQDEALING_GET_COUNT_INSTR, this, &CIdsModule::ZqDealingGetCountInstr),
        T::On(ZQDEALING_GET_LIST_INSTR, this, &CIdsModule::ZqDealingGetListInstr),
        T::On(ZQDEALING_SET_POSITION_WIZARD, this, &CIdsModule::ZQDealingSetPositionWizard),
        T::On(ZQDEALING_OPEN_GRAPH, this, &CIdsModule::ZQDealingOpenGraph),
        T::On(ZQDEALING_GET_INFO_LOT, this, &CIdsModule::ZqDealingGetInfoLot),
        T::On(ZQDEALING_IS_BUSY, this, &CIdsModule::ZQDealingIsBusy),
        T::On(ZQDEALING_IS_POSITION_EXISTS, this, &CIdsModule::ZQDealingIsPositionExists),
        T::On(ZQDEALING_SHOW_EXTERNAL_LINK, this, &CIdsModule::ZqDealingShowExternalLink),
        T::On(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, this, &CIdsModule::ZqDealingShowChangePositionWindow),
        T::On(ZQDEALING_IS_TEMPORARY_ACCOUNT, this, &CIdsModule::ZqDealingIsTemporaryAccount),
        T::On(ZQDEALING_SHOW_WINDOW, this, &CIdsModule::ZqDealingShowWindow),
        T::On(ZQDEALING_REQUEST, this, &CIdsModule::ZqDealingRequest),
        T::On(ZQDEALING_GET_DEFAULT_LOT_INFO, this, &CIdsModule::ZqDealingGetDefaultLotInfo),
        T::On(ZQDEALING_CLEAR_SAVED_LOGINS, this, &CIdsModule::ZqDealingClearSavedLogins),
        T::On(ZQDEALING_DELAY_SWITCH_LEVEL, this, &CIdsModule::ZqDealingDelaySwitchLevel),
        T::On(ZQDEALING_GET_INSTRUMENT_INFO, this, &CIdsModule::ZqDealingGetInstrumentInfo),
        T::On(ZQDEALING_CONNECT_TO_AUTHORIZATION, this, &CIdsModule::ZqDealingConnectToAuthorization),
        T::On(ZQDEALING_IS_AUTHORIZATION_COMPLETED, this, &CIdsModule::ZqDealingIsAuthorizationCompleted),
    });
    // The dealing windows' messages that come on the dealing interface go to their registry.
    table.Claim("ComponentManager", { MWI_AUTO_LEVEL_SWITCH, STORE_AUTOSALES_BANNER, ZQTR_CHANGE_QUOTE },
        [this](unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return m_windows.ReceiveMessageWrap(&m_windows, message, p1, p2);
        });
    table.SetFailure([this](unsigned message) { return Failed(message); });
    return table;
}

CIdsObject* CIdsModule::LiveSession(const void* session) const
{
    return m_windows.FindIdsObject(session);
}

CIdsObject* CIdsModule::LiveSessionOfRecord(ZQ_WPARAM p1) const
{
    return p1 ? LiveSession(SessionOf(p1)) : nullptr;
}

int CIdsModule::MwiTestProxy(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    DoProxyConnect(IdsModule::Param<mwiTesProxy>(p1));
    return 0;
}

int CIdsModule::MwiCheckLevelChange(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1)
        m_windows.CheckLevelChange(IdsModule::Param<const mwiCheckItemLevel>(p1));
    return 0;
}

int CIdsModule::CoreCallbackSubscribe(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return CallbackSubscribe(CORE_CALLBACK_SUBSCRIBE, p1);
}

int CIdsModule::CoreCallbackUnsubscribe(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return CallbackSubscribe(CORE_CALLBACK_UNSUBSCRIBE, p1);
}

int CIdsModule::CallbackSubscribe(unsigned message, ZQ_WPARAM p1)
{
    auto* record = IdsModule::Param<coreSubscribeEvent>(p1);
    const auto* request = record ? std::any_cast<zqdSubscribePlEvent>(&record->argument) : nullptr;
    CIdsObject* session = request ? LiveSession(request->session) : nullptr;
    if (!session)
        return 0;
    if (message == CORE_CALLBACK_SUBSCRIBE)
        session->SubscribeExPL(*request, record->callback);
    else
        session->UnSubscribeExPL(*request);
    return 0;
}

int CIdsModule::ZqDealingStartGameMode(ZQ_WPARAM, ZQ_LPARAM)
{
    CIdsObject* active = m_windows.GetActiveIdsObject();
    if (!active || !canStartGM())
        return 1;
    InitGameMode(active);
    return 0;
}

int CIdsModule::ZQDealingGetCountAccount(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    const zqdCountAccount count { m_windows.GetCountWorkingIds(), m_windows.GetWindowCount() };
    std::memcpy(IdsModule::Param<void>(p1), &count, sizeof count);
    return 0;
}

int CIdsModule::ZQDealingGetListAccount(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    m_windows.GetListWorkingIds(IdsModule::Param<zqdListDealAccount>(p1));
    return 0;
}

int CIdsModule::ZQDealingGetCountPosition(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    Put<int32_t>(p2, session->getDataPos().getCount());
    return 0;
}

int CIdsModule::ZQDealingGetCountOrder(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    Put<int32_t>(p2, session->getDataPos().getCountOrders());
    return 0;
}

int CIdsModule::ZQDealingGetListPosition(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    session->FillInfoAboutPos(IdsModule::Param<zqdListPositions>(p2));
    return 0;
}

int CIdsModule::ZQDealingGetListOrder(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    session->FillInfoAboutOrders(IdsModule::Param<zqdListOrder>(p2));
    return 0;
}

int CIdsModule::ZQDealingSetOrder(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    const auto* order = IdsModule::Param<zqdChangeOrder>(p1);
    switch (order->operation) {
    case 0:
        return session->AddOrder(order);
    case 1:
        return session->EditOrderItem(order);
    case 2:
        return session->DelOrder(order);
    default:
        return 0;
    }
}

int CIdsModule::ZQDealingSetPosition(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    const auto* change = IdsModule::Param<zqdChangePos>(p1);
    if (change->operation == 0)
        return session->SetPosition(change);
    if (change->operation == 1)
        return session->ClosePosition(change);
    return 0;
}

int CIdsModule::ZQDealingCloseAccount(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session)
        return 1;
    if (!session->IsLogIn()) {
        ShowNoLoginErrorDialog(session, nullptr);
        return 1;
    }
    m_windows.FindWindow(session)->LogOut();
    return 0;
}

int CIdsModule::ZqDealingSetExPosition(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    auto* deal = IdsModule::Param<zqdChangeExPos>(p1);
    if (session->IsInstant())
        return m_windows.FindWindow(session)->MakeDealByInstantClient(deal);
    if (deal->instantOnly == 0)
        session->SetExPosition(deal);
    return 0;
}

// A null session is the active one.
int CIdsModule::ZqDealingGetCountInstr(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(p1 ? IdsModule::Param<void>(p1) : m_windows.GetActiveIdsObject());
    if (!session || !p2)
        return 1;
    Put<int32_t>(p2, session->GetCountListInstrument());
    return 0;
}

int CIdsModule::ZqDealingGetListInstr(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(p1 ? IdsModule::Param<void>(p1) : m_windows.GetActiveIdsObject());
    if (!session || !p2)
        return 1;
    return session->GetInstruments().GetListInstrumentForInterface(IdsModule::Param<zqdListInstrument>(p2));
}

int CIdsModule::ZQDealingSetPositionWizard(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    const auto* change = IdsModule::Param<zqdChangePos>(p1);
    return change->operation == 3 ? session->SetPositionWizard(change) : 0;
}

int CIdsModule::ZQDealingOpenGraph(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    const char* name = IdsModule::Param<const char>(p1) + 2 * sizeof(void*);
    session->ShowPageGraph(QString::fromLocal8Bit(name, qsizetype(strnlen(name, 255))));
    return 0;
}

int CIdsModule::ZqDealingGetInfoLot(ZQ_WPARAM, ZQ_LPARAM)
{
    return 1;
}

int CIdsModule::ZQDealingIsBusy(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    Put<bool>(p2, session->IsIdsBusy());
    return 0;
}

int CIdsModule::ZQDealingIsPositionExists(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1 || !p2)
        return 1;
    // The query as api/dealingpositionrecords.h lays it out, the quotes table's.
    zqdIsPositionExists query;
    std::memcpy(static_cast<void*>(&query), IdsModule::Param<const void>(p1), sizeof query);
    query.name[sizeof query.name - 1] = 0;
    CIdsObject* session = LiveSession(query.session);
    if (!session)
        return 1;
    if (const instruments::Item* item = session->getInstrumentForName(query.name, false)) {
        CPositionNlf position;
        Put<bool>(p2, session->GetPosition(item->GetId(), position));
    }
    return 0;
}

int CIdsModule::ZqDealingShowExternalLink(ZQ_WPARAM p1, ZQ_LPARAM)
{
    m_windows.ShowExternalLink((unsigned short)(p1 & 0xFFFF));
    return 0;
}

int CIdsModule::ZqDealingShowChangePositionWindow(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CIdsObject* session = LiveSessionOfRecord(p1);
    if (!session)
        return 1;
    session->ChangePosition(IdsModule::Param<zqdChangePos>(p1));
    return 0;
}

int CIdsModule::ZqDealingIsTemporaryAccount(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    Put<bool>(p2, session->IsTemporaryAccount());
    return 0;
}

int CIdsModule::ZqDealingShowWindow(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    m_windows.FindWindow(session)->ShowWindowForm(*IdsModule::Param<idsShowWindowParams>(p2));
    return 0;
}

int CIdsModule::ZqDealingRequest(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    CommonDealingRequest request;
    std::memcpy(&request, IdsModule::Param<const void>(p1), sizeof request);
    CIdsObject* session = LiveSession(request.account);
    if (!session)
        return 1;
    return m_windows.FindWindow(session)->HandleDealingRequest(request);
}

int CIdsModule::ZqDealingGetDefaultLotInfo(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    auto* info = IdsModule::Param<zqdDefaultLotInfo>(p2);
    info->hasMultiplier = session->HasDefaultLotMultiplier() ? 1 : 0;
    info->multiplier = session->GetDefaultLotMultiplier();
    return 0;
}

int CIdsModule::ZqDealingClearSavedLogins(ZQ_WPARAM, ZQ_LPARAM)
{
    Gui::LoginInputModel logins;
    logins.ClearSavedLogins();
    return 0;
}

int CIdsModule::ZqDealingDelaySwitchLevel(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    session->SwitchLevelAfterRegistration(IdsModule::Param<zqdDelaySwitchLevel>(p2));
    return 0;
}

int CIdsModule::ZqDealingGetInstrumentInfo(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    return session->GetInstrumentInformation(IdsModule::Param<zqdInstrumentInformation>(p2)) ? 0 : 1;
}

int CIdsModule::ZqDealingConnectToAuthorization(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    auto* request = IdsModule::Param<ConnectToAuthorizationServiceData>(p1);
    CWidgetIdsStandart* window = m_windows.GetLastAddedIdsWidget();
    request->service = window ? window->GetAuthorizationService(
                           static_cast<Ids::AuthorizationCustomer*>(request->customer), request->parent)
                              : nullptr;
    return 0;
}

int CIdsModule::ZqDealingIsAuthorizationCompleted(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CIdsObject* session = LiveSession(IdsModule::Param<void>(p1));
    if (!session || !p2)
        return 1;
    Put<bool>(p2, session->IsAuthorizationCompleted());
    return 0;
}
