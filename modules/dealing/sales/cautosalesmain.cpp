/*
 * Turns the signals of a session and its deal clients into trader records and hands them to the
 * worker thread. The worker offers a record to the rules and posts a CSalesEvent back to this
 * object for a firing; customEvent() passes the prompt to the message store and returns the
 * store's answer to the rule. The slots and customEvent() run on this object's thread and the
 * rules' checks on the worker, so records and answers cross over through the locked methods of
 * CSalesThread. The session pointer is kept in the thread object and read from there.
 */
#include "modules/dealing/sales/cautosalesmain.h"

#include "framework/highlight/messageproviderclient.h"
#include "framework/log/loghelper.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/sales/cdidyouknowthatstart.h"
#include "modules/dealing/sales/clongwaitprice.h"
#include "modules/dealing/sales/crequotemessage.h"
#include "modules/dealing/sales/csalesevent.h"
#include "modules/dealing/sales/cscenario1.h"
#include "modules/dealing/sales/cscenario10.h"
#include "modules/dealing/sales/cscenario11.h"
#include "modules/dealing/sales/cscenario12.h"
#include "modules/dealing/sales/cscenario13.h"
#include "modules/dealing/sales/cscenario2.h"
#include "modules/dealing/sales/cscenario3.h"
#include "modules/dealing/sales/cscenario4.h"
#include "modules/dealing/sales/cscenario5.h"
#include "modules/dealing/sales/cscenario6.h"
#include "modules/dealing/sales/cscenario7.h"
#include "modules/dealing/sales/cscenario8.h"
#include "modules/dealing/sales/cspecialmessagesstart.h"
#include "modules/dealing/session/object/cidsobject.h"

namespace auto_sales {

namespace {

// How long the engine waits for its worker before it waits without a bound.
constexpr unsigned long kStopWaitMilliseconds = 30000;

} // namespace

// The order of these calls is the order in which rules see a record, and a rule's position is the
// number its events carry back. The list takes ownership of the new objects. The worker is not
// started here; records queued before GetThread().Start() wait in the queue.
CAutoSalesMain::CAutoSalesMain()
    : m_thread(this)
{
    m_thread.AddScenario(new CSpecialMessagesStart(201, 202));
    m_thread.AddScenario(new CScenario1(1, 2));
    m_thread.AddScenario(new CScenario2(3, 4, 60, 1500));
    m_thread.AddScenario(new CScenario3(5, 6, 10));
    m_thread.AddScenario(new CScenario4(7, 8));
    m_thread.AddScenario(new CScenario5(9, 10, 5));
    m_thread.AddScenario(new CScenario6(11, 12, 3));
    m_thread.AddScenario(new CScenario7(13, 14, 3));
    m_thread.AddScenario(new CScenario8(15, 16, 10));
    m_thread.AddScenario(new CScenario8(17, 18, 30));
    m_thread.AddScenario(new CScenario10());
    m_thread.AddScenario(new CScenario11(24, 24, 4, 3));
    m_thread.AddScenario(new CScenario12(25, 25, 25));
    m_thread.AddScenario(new CScenario13(26, 26, 7));
    m_thread.AddScenario(new CDidYouKnowThatStart());
    m_thread.AddScenario(new CRequoteMessage(209, 209));
    m_thread.AddScenario(new CLongWaitPrice(210, 210));
}

CAutoSalesMain::~CAutoSalesMain()
{
    // The worker posts events to this object, so it has to be finished before the object goes.
    // Stop() comes first because run() leaves its loop on the stop flag alone; records still
    // queued are discarded.
    m_thread.Stop();
    if (!m_thread.wait(kStopWaitMilliseconds)) {
        // A running thread is never destroyed.
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2, QStringLiteral("CSalesThread did not stop in time"));
        m_thread.wait();
    }
}

void CAutoSalesMain::SetIdsObject(CIdsObject* session)
{
    // The pointer is stored before the check, so a session without a parent widget is still known
    // to the Add functions' callers, but its signals stay unbound. Each full call adds
    // connections; binding the same session twice would queue its records twice.
    m_thread.SetIdsObject(session);
    if (!session || !session->ParentWidget())
        return;
    connect(session, &CIdsObject::DealConfirmed, this, &CAutoSalesMain::ChangePosition);
    connect(session, &CIdsObject::RebindInstrument, this, &CAutoSalesMain::RebindInstrument);
    connect(session, &CIdsObject::RequoteReceived, this, &CAutoSalesMain::PositionRequote);
    connect(session, &CIdsObject::XmlRequoteReceived, this, &CAutoSalesMain::PositionRequote);
    connect(session, &CIdsObject::MarginCall, this, &CAutoSalesMain::MarginCallCatch);
    connect(session, &CIdsObject::UserInfoChanged, this, &CAutoSalesMain::UserInfoChanged);
    connect(session, &CIdsObject::PositionsUpdated, this, &CAutoSalesMain::OnPositionUpdated);
    // The session clears its work: every rule is armed again; the queue stays.
    connect(session, &CIdsObject::StopSession, this, [this] { m_thread.Init(true); });
}

void CAutoSalesMain::SetDealClients(ExInstantClient* instant, ExQuoteRequestClient* quote)
{
    // The former connections go first, so new clients replace the old ones instead of adding to
    // them. Disconnecting a handle that was not set or is already cut does nothing, and a null
    // client leaves its side unbound.
    disconnect(m_instantStarted);
    disconnect(m_quoteStarted);
    if (instant)
        m_instantStarted = connect(
            instant, &ExInstantClient::MakeDealStarted, this, &CAutoSalesMain::OnInstantDealStarted);
    if (quote)
        m_quoteStarted = connect(quote, &ExQuoteRequestClient::PriceRequestStarted, this,
            &CAutoSalesMain::OnQuoteRequestDealStarted);
}

bool CAutoSalesMain::IsSessionLoggedIn() const
{
    const CIdsObject* session = m_thread.GetIdsObject();
    return session && session->IsLogIn();
}

void CAutoSalesMain::AddRequoteEvent(CIdsObject* session)
{
    m_thread.AddTraderData(CTraderData(session, CauseRequote, 0, CPositionNlf(), false, true));
}

void CAutoSalesMain::AddLonWaitpriceEvent(CIdsObject* session)
{
    m_thread.AddTraderData(CTraderData(session, CauseLongWaitPrice, 0, CPositionNlf(), false, true));
}

// The change is turned into a position here, so the rules see one record layout for changes and
// positions.
void CAutoSalesMain::AddTraderData(
    CIdsObject* session, TypeCause cause, double value, const CChangePosNlf& change)
{
    m_thread.AddTraderData(CTraderData(session, cause, value, CPositionNlf(change), false, false));
}

void CAutoSalesMain::AddTraderData(
    CIdsObject* session, TypeCause cause, double value, const CPositionNlf& position)
{
    m_thread.AddTraderData(CTraderData(session, cause, value, position, false, false));
}

void CAutoSalesMain::AddTraderData(CIdsObject* session, TypeCause cause, double value, bool firstEnter)
{
    m_thread.AddTraderData(CTraderData(session, cause, value, CPositionNlf(), firstEnter, true));
}

void CAutoSalesMain::StartInterfaceIds()
{
    if (!IsSessionLoggedIn())
        return;
    CIdsObject* session = m_thread.GetIdsObject();
    // Read once, so both records agree. The queue is first in, first out and a pass takes one
    // record, so CauseFirstStart reaches the rules a pass before CauseStart, which arms the
    // requote and long-wait rules again.
    const bool first = session->IsFirstEnter();
    AddTraderData(session, CauseFirstStart, 0, first);
    AddTraderData(session, CauseStart, 0, first);
}

void CAutoSalesMain::ChangePosition(const CChangePosNlf& change)
{
    if (!IsSessionLoggedIn())
        return;
    CIdsObject* session = m_thread.GetIdsObject();
    // The session's position list decides whether the change counts as a close; the result of the
    // change travels as the record's value in both cases.
    const TypeCause cause
        = session->getDataPos().isClosePosition(change) ? CausePositionClosed : CausePositionChanged;
    AddTraderData(session, cause, change.getResult(), change);
}

void CAutoSalesMain::RebindInstrument()
{
    if (!IsSessionLoggedIn())
        return;
    CIdsObject* session = m_thread.GetIdsObject();
    const CListPositionNlf& list = session->getDataPos();
    // Each dead position yields one record, in list order. With three of them, one having hit its
    // take profit, the worker gets one CausePositionClosed carrying that position's rate and two
    // CauseMarginCall with value 0.
    for (auto dead = list.beginDeadData(); dead != list.endDeadData(); ++dead) {
        if (dead->getHitTP() || dead->getHitSL())
            AddTraderData(session, CausePositionClosed, dead->getTpClRate(), *dead);
        else
            AddTraderData(session, CauseMarginCall, 0, *dead);
    }
}

// Both requote signals of the session end here, and the record is queued without a login check.
void CAutoSalesMain::PositionRequote()
{
    AddRequoteEvent(m_thread.GetIdsObject());
}

void CAutoSalesMain::UserInfoChanged()
{
    if (IsSessionLoggedIn())
        AddTraderData(m_thread.GetIdsObject(), CauseUserInfoChanged, 0, false);
}

void CAutoSalesMain::OnPositionUpdated()
{
    // The empty position selects the overload for positions, whose last record flag is false; the
    // overload taking a bool would set it to true.
    AddTraderData(m_thread.GetIdsObject(), CausePositionsUpdated, 0, CPositionNlf());
}

// Instant deals and quote requests queue the same cause and leave the deal's properties out, so a
// rule cannot tell the two apart.
void CAutoSalesMain::OnInstantDealStarted(const Deal::Properties&)
{
    AddTraderData(m_thread.GetIdsObject(), CauseDealStarted, 0, CPositionNlf());
}

void CAutoSalesMain::OnQuoteRequestDealStarted(const Deal::Properties&)
{
    AddTraderData(m_thread.GetIdsObject(), CauseDealStarted, 0, CPositionNlf());
}

void CAutoSalesMain::MarginCallCatch()
{
    if (IsSessionLoggedIn())
        AddTraderData(m_thread.GetIdsObject(), CauseMarginCall, 0, CPositionNlf());
}

void CAutoSalesMain::customEvent(QEvent* event)
{
    // The type test must precede the cast, since custom events of other kinds could arrive here
    // too.
    if (!event || event->type() != events::CSalesEvent::SalesEventType)
        return;
    const auto* prompt = static_cast<const events::CSalesEvent*>(event);
    // No rule lock is held while the store loads the prompt, so the worker may check further
    // records meanwhile. The serial sent back with the answer lets the rule ignore a refusal that
    // has become outdated.
    const bool accepted = Msg::MessageProviderClient(GetModule())
                              .Load(prompt->GetMessageId(), MessageType(prompt->GetMessageType()));
    m_thread.PromptAnswered(prompt->GetScenario(), prompt->GetSerial(), accepted);
}

} // namespace auto_sales
