/*
 * Joins one account session to the two deal clients. Session signals are re-emitted through a
 * SessionSignals object, with requote bodies first decoded into a RequoteOffer, and the clients
 * are handed the bridge to send packets, read session state and open dialogs. Packets leave only
 * while the dealer link is connected. Dialogs hang on the session's parent widget: error messages
 * and non-working-time notices fall back to the log when it is not a CWidgetIdsStandart, and
 * confirmations wait for the event loop. The signal object has to exist before the clients and
 * outlive them.
 */
#include "modules/dealing/module/window/dealsessionbridge.h"

#include "api/dealingrecords.h"
#include "framework/log/loghelper.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/session/sessionsignals.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/confirmations/formcloseconfirmation.h"
#include "modules/dealing/frontend/confirmations/formdealconfirmation.h"
#include "modules/dealing/frontend/confirmations/formlimitconfirmation.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/sales/cautosalesmain.h"
#include "modules/dealing/session/object/cidsobject.h"

#include "gui/qml/resizableqmlformdialog.h"

#include <QPointer>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace Deal {

SessionBridge::SessionBridge(CIdsObject* session, CIdsModule* module)
    : m_session(session)
    , m_module(module)
    , m_signals(std::make_unique<SessionSignals>())
{
    // The signal object is the receiver or context of each connection below, lambdas included, so
    // Qt drops them all when it is destroyed.
    SessionSignals* s = m_signals.get();
    QObject::connect(session, &CIdsObject::DealConfirmed, s, &SessionSignals::PositionChange);
    QObject::connect(session, &CIdsObject::OrderChange, s, &SessionSignals::OrderChange);
    QObject::connect(session, &CIdsObject::RequoteReceived, s, [s](const QByteArray& body) {
        // A body that Init refuses raises no requote at all.
        RequoteOffer offer;
        if (offer.Init(body.constData(), int(body.size())))
            emit s->RequotePosition(offer);
    });
    QObject::connect(session, &CIdsObject::XmlRequoteReceived, s,
        [this, s](const Common::CSettings& document, int processId) {
            // The rate text is scaled by the precision of the deal it requotes.
            const instruments::Item* item = m_instant ? m_instant->GetDealParams().GetInstrument() : nullptr;
            // With no instant client, or no instrument in its deal, there is no precision to scale
            // by, so the requote is dropped.
            if (!item)
                return;
            RequoteOffer offer;
            offer.Init(document, processId, item->GetPrecision());
            emit s->RequotePosition(offer);
        });
    QObject::connect(session, &CIdsObject::DealPriceReceived, s, &SessionSignals::PriceReceived);
    QObject::connect(session, &CIdsObject::XmlRejectMessage, s, &SessionSignals::XmlRejectMessage);
    QObject::connect(session, &CIdsObject::ServerRejectInstant, s, &SessionSignals::ServerRejectInstant);
    QObject::connect(session, &CIdsObject::ServerReject, s, &SessionSignals::ServerReject);
    QObject::connect(session, &CIdsObject::NotWorkingTime, s, &SessionSignals::NotWorkingTime);
    QObject::connect(session, &CIdsObject::DealerServerIsConnect, s, &SessionSignals::DealerServerIsConnect);
    QObject::connect(&session->GetDealingSession(), &Ids::DealingSession::DataDisconnect, s,
        &SessionSignals::DataDisconnect);
    // The clients get this bridge, so they are made once m_signals is there for Signals() to
    // return. Both exist before either one is connected.
    m_instant = std::make_unique<ExInstantClient>(this);
    m_quote = std::make_unique<ExQuoteRequestClient>(this);
    m_instant->ConnectSignals();
    m_quote->ConnectSignals();
}

SessionBridge::~SessionBridge()
{
    // The clients go first, while the object behind Signals() is still alive. Once m_instant is
    // reset, the XML requote handler finds no instrument and returns early.
    m_quote.reset();
    m_instant.reset();
}

// A deal goes out only on a connected link: a frame kept for a later connect could go out after
// a re-login, when the client has already given the deal up.
bool SessionBridge::SendPacketToDealer(const CIdsPacket& packet)
{
    Ids::DealingSession& link = m_session->GetDealingSession();
    // Zero means success here, while the XML variant below counts a positive result as success.
    // The link test comes first, so nothing is passed to a link that is down.
    return link.ServerIsConnect(DealerConnect) && link.SendPacketToDealer(packet) == 0;
}

bool SessionBridge::SendXmlPacketToDealer(
    const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
{
    Ids::DealingSession& link = m_session->GetDealingSession();
    return link.ServerIsConnect(DealerConnect)
        && link.SendXmlPacketToDealer(tree, subNoteType, processId) > 0;
}

bool SessionBridge::IsInstant() const
{
    return m_session->IsInstant();
}

bool SessionBridge::IsServerSupportFifthSign() const
{
    return m_session->HasServerOption(128);
}

bool SessionBridge::IsServerSupportXagXau() const
{
    return m_session->HasServerOption(256);
}

bool SessionBridge::IsNotInitialized() const
{
    return m_session->IsNotInitialized();
}

bool SessionBridge::IsIdsEnabled() const
{
    // Both conditions are needed: a session that is initialized but not logged in still answers
    // false.
    return !m_session->IsNotInitialized() && m_session->IsLogIn();
}

bool SessionBridge::IsGameMode() const
{
    return m_session->IsInGameMode();
}

bool SessionBridge::IsDataConnected() const
{
    return m_session->GetDealingSession().ServerIsConnect(DataConnect);
}

int SessionBridge::GetNextProcessId()
{
    return m_session->GetNextProcessId();
}

short SessionBridge::GetMarketRange() const
{
    return m_session->GetMarketRange();
}

int SessionBridge::GetCancelDelay() const
{
    return m_session->GetDealOptions().GetButtonCancelInstant();
}

const instruments::Item* SessionBridge::GetInstrumentForId(int id) const
{
    return m_session->getInstrumentForId(id);
}

const instruments::Item* SessionBridge::getInstrumentForName(const QByteArray& name) const
{
    return m_session->getInstrumentForName(name.constData(), false);
}

bool SessionBridge::IsExistPosition(int instrumentId) const
{
    // The position is filled only to satisfy the lookup. GetPosition's answer alone decides, so a
    // position of zero lots that it reports counts as existing here, though getTypeWorkOperation
    // treats it as new.
    CPositionNlf position;
    return m_session->GetPosition(instrumentId, position);
}

// Sorts a deal by its signed size against the open position. With getLot() at 500000 the open size
// is 0.5: a deal of 0.2 is an increase, -0.2 a partial close, -0.5 a close and -0.8 a reversal. No
// instrument gives WorkDealNone; no position, or one of zero lots, gives WorkDealNewPosition.
WORK_DEAL_OPEARTION SessionBridge::getTypeWorkOperation(
    const instruments::Item* instrument, double lots) const
{
    if (!instrument)
        return WorkDealNone;
    CPositionNlf position;
    if (!m_session->GetPosition(instrument->GetId(), position) || position.getLot() == 0)
        return WorkDealNewPosition;
    // Lots compared at the protocol's resolution of a millionth.
    const double open = std::round(double(position.getLot())) / 1000000.0;
    // Rounding removes floating point noise: a size computed as 0.1 + 0.2 becomes the same double
    // as an open lot of 300000, so the test for a full close can match.
    const double deal = std::round(lots * 1000000.0) / 1000000.0;
    if ((open > 0) == (deal > 0))
        return WorkDealIncrease;
    // The signs differ from here on, so only the magnitudes matter. Both are whole millionths
    // divided by the same number, which makes equal sizes differ by exactly zero.
    const double difference = std::fabs(std::fabs(open) - std::fabs(deal));
    if (difference <= 2.220446049250313e-16)
        return WorkDealClose;
    return std::fabs(deal) < std::fabs(open) ? WorkDealPartialClose : WorkDealReversal;
}

bool SessionBridge::IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const
{
    if (!instrument)
        return true;
    if (IsExistPosition(instrument->GetId()))
        return false;
    return m_session->GetMaxDealLotForAvailableMargin(instrument) < double(instrument->GetMinLot());
}

void SessionBridge::SetDefaultLotMultiplier(long long multiplier)
{
    m_session->SetDefaultLotMultiplier(multiplier);
}

int SessionBridge::GetAccountType() const
{
    return m_session->GetTypeAccount();
}

// The funding page comes with the window host's brand links; the text goes without it.
QString SessionBridge::GetFundingLink() const
{
    return QString();
}

void SessionBridge::RefreshDataServer()
{
    m_session->RefreshDataServer();
}

void SessionBridge::Send(int type, const void* body, int length)
{
    // The send result is not passed on, so callers cannot tell a message that went out from one
    // held back because the link was down.
    SendPacketToDealer(CIdsPacket(type, body, length));
}

void SessionBridge::InstantExecuteProcessed(int processId, int instrumentId)
{
    // Four bytes of process id, lowest byte first, then one byte of instrument id: process 1000
    // with instrument 7 becomes E8 03 00 00 07. The explicit byte order keeps the frame the same
    // on every host.
    unsigned char body[5];
    qToLittleEndian<qint32>(processId, body);
    body[4] = static_cast<unsigned char>(instrumentId);
    Send(193, body, 5);
}

void SessionBridge::CancelRequestInstant(int processId)
{
    unsigned char body[4];
    qToLittleEndian<qint32>(processId, body);
    Send(197, body, 4);
}

void SessionBridge::setCancelOperation()
{
    // The body carries the user id, where CancelRequestInstant carries a process id, so this
    // message singles out no request.
    unsigned char body[4];
    qToLittleEndian<qint32>(m_session->GetLoginData().userId, body);
    Send(18, body, 4);
}

void SessionBridge::EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t)
{
    if (!m_module)
        return;
    // The notice lives on this stack frame and is gone once the call returns.
    CommonDealingRequest notice;
    notice.type = int32_t(kind);
    notice.account = m_session;
    // The notice points at the caller's own record, not a copy. The cast is there only because the
    // data field takes a non-const pointer.
    notice.data = const_cast<void*>(record);
    m_module->EmitDealingNotify(&notice);
}

void SessionBridge::ShowMessage(const DealMessage& message)
{
    // qobject_cast gives null both for a missing parent and for a widget of another class, so
    // either case ends in the log.
    if (auto* window = qobject_cast<CWidgetIdsStandart*>(m_session->ParentWidget())) {
        window->ShowErrorDialog(message.code, message.text, message.status, message.title);
        return;
    }
    LogHelper::ShowLogInfo(
        LogTypeError, LogLevel5, QStringLiteral("%1 (%2)").arg(message.text).arg(message.code));
}

void SessionBridge::ShowConfirmation(
    ConfirmationForm form, const CChangePosNlf& change, WORK_DEAL_OPEARTION operation)
{
    // The position as it stood when the answer came, and the deal the answering client kept.
    CPositionNlf before;
    const bool hasPosition = m_session->GetPosition(change.getInstrId(), before);
    // Limit confirmations come from the quote client in either mode; the others follow the
    // session's mode. The casts give both branches one common pointer type.
    const ExBaseClient* client = form == ConfirmationForm::Limit || !m_session->IsInstant()
        ? static_cast<const ExBaseClient*>(m_quote.get())
        : static_cast<const ExBaseClient*>(m_instant.get());
    // The deal is copied now, because the client's parameters may have changed by the time the
    // queued call runs.
    const std::optional<Properties> deal
        = client ? std::optional<Properties>(client->GetDealParams()) : std::optional<Properties>();
    // Shown from the event loop: the client that confirmed is still on the stack.
    QPointer<QWidget> window = m_session->ParentWidget();
    CIdsObject* session = m_session;
    QMetaObject::invokeMethod(
        window.data(),
        [window, session, form, change, operation, hasPosition, before, deal] {
            // The QPointer reads null if the window was destroyed while the call was waiting.
            if (!window)
                return;
            // Both pointers refer to the lambda's own copies, so they are valid only while it
            // runs. Null tells the form that there was no position or no deal record.
            const CPositionNlf* position = hasPosition ? &before : nullptr;
            const Properties* record = deal ? &*deal : nullptr;
            Gui::BaseQmlForm* page = nullptr;
            switch (form) {
            case ConfirmationForm::Deal:
                page = new Gui::FormDealConfirmation(session, position, change, operation, record);
                break;
            case ConfirmationForm::Close:
                page = new Gui::FormCloseConfirmation(session, position, change, record);
                break;
            // This form is given a position object instead of a pointer, so without an open
            // position one is built from the change itself.
            case ConfirmationForm::Limit:
                page = new Gui::FormLimitConfirmation(
                    session, position ? *position : CPositionNlf(change), change);
                break;
            }
            Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(window, page));
        },
        Qt::QueuedConnection);
}

void SessionBridge::PostNotWorkingTime(const QString& text, int code)
{
    // Shown from the event loop: the deal that learnt of it is still on the stack.
    if (auto* window = qobject_cast<CWidgetIdsStandart*>(m_session->ParentWidget())) {
        // The window is also the context object, so Qt discards the queued call if the window is
        // destroyed first; that is why a plain pointer is enough here.
        QMetaObject::invokeMethod(
            window, [window, code, text] { window->ShowNotWorkTimeGameDialog(code, text, 0); },
            Qt::QueuedConnection);
        return;
    }
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("%1 (%2)").arg(text).arg(code));
}

void SessionBridge::ShowDealDialog(const Properties& properties, const instruments::Item* instrument)
{
    // Without a suitable window the request is dropped, with no log line, unlike ShowMessage.
    if (auto* window = qobject_cast<CWidgetIdsStandart*>(m_session->ParentWidget()))
        window->ShowDealDialog(properties, instrument);
}

void SessionBridge::CloseNotProcessedDealingForms()
{
    // A request of another module closes only an idle trade form: a form whose deal is in flight
    // stays to show its answer, and so do the confirmations and messages open beside it.
    if (auto* window = qobject_cast<CWidgetIdsStandart*>(m_session->ParentWidget()))
        window->CloseNotProcessedDealingForms(false);
}

void SessionBridge::AddLonWaitpriceEvent()
{
    // The sales prompts are optional even when the window exists, hence the second test.
    if (auto* window = qobject_cast<CWidgetIdsStandart*>(m_session->ParentWidget()))
        if (window->GetSalesPrompts())
            window->GetSalesPrompts()->AddLonWaitpriceEvent(m_session);
}

// Does nothing: the bridge keeps no active position, and the identifier is ignored.
void SessionBridge::SetActivePosition(const QString&) { }

QString SessionBridge::tr(const char* key) const
{
    // Without a module the key itself serves as the text, read as Latin-1.
    return m_module ? m_module->tr(key) : QString::fromLatin1(key);
}

} // namespace Deal
