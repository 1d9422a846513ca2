/*
 * Connects the deal clients of one window to its session. Session signals are relayed into one
 * SessionSignals object, the clients' requests go out through m_wire or the session, and results
 * come back to the user through the DealWindow. Dialogs raised by an answer are queued to the
 * event loop, because the client that received the answer is still running. Such queued work holds
 * copies and guarded pointers in place of references to the clients. The window may be null:
 * messages then go to the log and other window requests do nothing.
 */
#include "modules/dealing/frontend/dealsession/windowdealsession.h"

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
#include "modules/dealing/frontend/dealsession/dealwindow.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/object/sessionhost.h"

#include "gui/qml/resizableqmlformdialog.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <memory>
#include <optional>

namespace Deal {

namespace {

// How long a deal's or a close's confirmation waits for the position list that shows it.
constexpr int kPositionListWait = 3000;

} // namespace

// The session must not be null, while the window and the module may be. The relay is connected
// before the clients exist, so its handlers have to allow for a missing client. ConnectSignals
// runs only once both clients are built.
WindowDealSession::WindowDealSession(CIdsObject* session, DealWindow* window, ids::IdsModuleServices* module)
    : m_session(session)
    , m_wire(*session)
    , m_window(window)
    , m_module(module)
    , m_signals(std::make_unique<SessionSignals>())
{
    ConnectSessionSignals();
    m_instant = std::make_unique<ExInstantClient>(this);
    m_quote = std::make_unique<ExQuoteRequestClient>(this);
    m_instant->ConnectSignals();
    m_quote->ConnectSignals();
}

// The clients were given a pointer to this object, so they are destroyed first, while the relay
// and the wire they may use are still alive.
WindowDealSession::~WindowDealSession()
{
    m_quote.reset();
    m_instant.reset();
}

// The relay object is the receiver or context of each connection, so destroying m_signals cuts
// them all, including the handler that captures this object.
void WindowDealSession::ConnectSessionSignals()
{
    SessionSignals* s = m_signals.get();
    CIdsObject* session = m_session;
    QObject::connect(session, &CIdsObject::DealConfirmed, s, &SessionSignals::PositionChange);
    QObject::connect(session, &CIdsObject::OrderChange, s, &SessionSignals::OrderChange);
    // The binary requote carries all it needs in its body; one that cannot be unpacked is dropped
    // without a signal.
    QObject::connect(session, &CIdsObject::RequoteReceived, s, [s](const QByteArray& body) {
        RequoteOffer offer;
        if (offer.Init(body.constData(), int(body.size())))
            emit s->RequotePosition(offer);
    });
    QObject::connect(session, &CIdsObject::XmlRequoteReceived, s,
        [this, s](const Common::CSettings& document, int processId) {
            // The rate text is scaled by the precision of the deal it requotes.
            const instruments::Item* item = m_instant ? m_instant->GetDealParams().GetInstrument() : nullptr;
            // Without a deal in the instant client there is no precision to read the rate with, so
            // the offer is dropped.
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
    // The data link's loss is reported by the dealing session, not by the session object that
    // sends the other signals.
    QObject::connect(&session->GetDealingSession(), &Ids::DealingSession::DataDisconnect, s,
        &SessionSignals::DataDisconnect);
}

bool WindowDealSession::SendPacketToDealer(const CIdsPacket& packet)
{
    return m_wire.SendPacketToDealer(packet);
}

bool WindowDealSession::SendXmlPacketToDealer(
    const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
{
    return m_wire.SendXmlPacketToDealer(tree, subNoteType, processId);
}

bool WindowDealSession::IsInstant() const
{
    return m_session->IsInstant();
}

bool WindowDealSession::IsServerSupportFifthSign() const
{
    return m_wire.IsServerSupportFifthSign();
}

bool WindowDealSession::IsServerSupportXagXau() const
{
    return m_wire.IsServerSupportXagXau();
}

bool WindowDealSession::IsNotInitialized() const
{
    return m_session->IsNotInitialized();
}

bool WindowDealSession::IsIdsEnabled() const
{
    return m_wire.IsIdsEnabled();
}

bool WindowDealSession::IsGameMode() const
{
    return m_session->IsInGameMode();
}

bool WindowDealSession::IsDataConnected() const
{
    return m_wire.IsDataConnected();
}

int WindowDealSession::GetNextProcessId()
{
    return m_session->GetNextProcessId();
}

short WindowDealSession::GetMarketRange() const
{
    return m_session->GetMarketRange();
}

int WindowDealSession::GetCancelDelay() const
{
    return m_wire.GetCancelDelay();
}

const instruments::Item* WindowDealSession::GetInstrumentForId(int id) const
{
    return m_session->getInstrumentForId(id);
}

const instruments::Item* WindowDealSession::getInstrumentForName(const QByteArray& name) const
{
    return m_session->getInstrumentForName(name.constData(), false);
}

bool WindowDealSession::IsExistPosition(int instrumentId) const
{
    // Filled only because the lookup needs a target; the answer is whether a position was found.
    CPositionNlf position;
    return m_wire.GetPosition(instrumentId, position);
}

bool WindowDealSession::GetPosition(int instrumentId, CPositionNlf& out) const
{
    return m_wire.GetPosition(instrumentId, out);
}

// Lots are signed, and the sign is the direction. With an open position of 1000000 millionths,
// that is 1.0, a deal of 0.5 is an increase, -0.4 a partial close, -1.0 a close and -1.5 a
// reversal.
WORK_DEAL_OPEARTION WindowDealSession::getTypeWorkOperation(
    const instruments::Item* instrument, double lots) const
{
    if (!instrument)
        return WorkDealNone;
    CPositionNlf position;
    // A listed position with a zero lot counts as no position, so the deal opens a new one.
    if (!m_wire.GetPosition(instrument->GetId(), position) || position.getLot() == 0)
        return WorkDealNewPosition;
    // Lots compared at the protocol's resolution of a millionth.
    const double open = std::round(double(position.getLot())) / 1000000.0;
    // The position's lot is already in millionths, while the deal's comes in whole units; rounding
    // removes the noise of the multiplication before the two are compared.
    const double deal = std::round(lots * 1000000.0) / 1000000.0;
    if ((open > 0) == (deal > 0))
        return WorkDealIncrease;
    const double difference = std::fabs(std::fabs(open) - std::fabs(deal));
    // The tolerance is the machine epsilon of double. After the rounding, lots that differ at all
    // are about 0.000001 apart, far above it, so only equal lots pass as a close.
    if (difference <= 2.220446049250313e-16)
        return WorkDealClose;
    return std::fabs(deal) < std::fabs(open) ? WorkDealPartialClose : WorkDealReversal;
}

bool WindowDealSession::IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const
{
    return m_wire.IsAvailableFundsEnoughForMinLot(instrument);
}

void WindowDealSession::SetDefaultLotMultiplier(long long multiplier)
{
    m_session->SetDefaultLotMultiplier(multiplier);
}

int WindowDealSession::GetAccountType() const
{
    return m_session->GetTypeAccount();
}

bool WindowDealSession::IsTemporaryAccount() const
{
    return m_session->IsTemporaryAccount();
}

QString WindowDealSession::GetFundingLink() const
{
    // Empty when there is no window to ask, so callers must be ready for an empty link.
    return m_window ? m_window->GetFundingLink() : QString();
}

void WindowDealSession::RefreshDataServer()
{
    m_session->RefreshDataServer();
}

void WindowDealSession::InstantExecuteProcessed(int processId, int instrumentId)
{
    m_wire.InstantExecuteProcessed(processId, instrumentId);
}

void WindowDealSession::CancelRequestInstant(int processId)
{
    m_wire.CancelRequestInstant(processId);
}

void WindowDealSession::setCancelOperation()
{
    m_wire.SetCancelOperation();
}

// The notice lives on the stack and points at the caller's record, so both are valid only during
// the call; a receiver that needs them later must copy. The record's size is not passed on.
// Without a module nothing is sent.
void WindowDealSession::EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t)
{
    if (!m_module)
        return;
    CommonDealingRequest notice;
    notice.type = int32_t(kind);
    notice.account = m_session;
    notice.data = const_cast<void*>(record);
    m_module->EmitDealingNotify(&notice);
}

void WindowDealSession::ShowMessage(const DealMessage& message)
{
    if (m_window) {
        m_window->ShowErrorDialog(message.code, message.text, message.status, message.title);
        return;
    }
    // With no window the text and code still reach the log; the status and title are left out.
    LogHelper::ShowLogInfo(
        LogTypeError, LogLevel5, QStringLiteral("%1 (%2)").arg(message.text).arg(message.code));
}

// Takes a snapshot of the position and the deal now and shows the dialog later. A limit
// confirmation is queued at once; a deal or a close first waits for the position list. The closed
// callback runs after the dialog, and not at all if the window or the session has gone.
void WindowDealSession::ShowConfirmation(ConfirmationForm form, const CChangePosNlf& change,
    WORK_DEAL_OPEARTION operation, std::function<void()> closed)
{
    if (!m_window)
        return;
    // The position as it stood when the answer came, and the deal the answering client kept.
    CPositionNlf before;
    // Read before the new position list arrives; the wait below compares against this copy to
    // notice the change.
    const bool hasPosition = m_wire.GetPosition(change.getInstrId(), before);
    // Limit orders belong to the quote client in either mode; deals and closes belong to the
    // instant client when the session is instant and to the quote client otherwise. The casts give
    // both branches one common type.
    const ExBaseClient* client = form == ConfirmationForm::Limit || !m_session->IsInstant()
        ? static_cast<const ExBaseClient*>(m_quote.get())
        : static_cast<const ExBaseClient*>(m_instant.get());
    // Copied, not referenced, because the client may start another deal or be destroyed before the
    // dialog is shown.
    const std::optional<Properties> deal
        = client ? std::optional<Properties>(client->GetDealParams()) : std::optional<Properties>();
    // Guarded pointers, since the window or the session can be destroyed between the answer and
    // the dialog.
    QPointer<QWidget> window = m_window->DealWindowWidget();
    if (!window)
        return;
    const QPointer<CIdsObject> session = m_session;
    // Everything is captured by value and this object is left out, so the queued call stays valid
    // even after the deal session is gone.
    const auto show = [window, session, form, change, operation, hasPosition, before, deal, closed] {
        if (!window || !session)
            return;
        // Null tells the deal and close pages that there was no position before; otherwise it
        // points into the captured copy.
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
        case ConfirmationForm::Limit:
            // This page takes a position by value, so when none was open one is built from the
            // change itself.
            page = new Gui::FormLimitConfirmation(
                session, position ? *position : CPositionNlf(change), change);
            break;
        }
        Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(window, page));
        // Checked again because events are handled while the dialog is open, and they may destroy
        // the window or the session.
        if (window && session && closed)
            closed();
    };
    // Shown from the event loop: the client that confirmed is still on the stack.
    const auto post = [window, show] {
        // The call is queued to the window, so Qt discards it if the window is destroyed before
        // the event is delivered.
        if (window)
            QMetaObject::invokeMethod(window.data(), show, Qt::QueuedConnection);
    };
    if (form == ConfirmationForm::Limit) {
        post();
        return;
    }
    // A deal or a close changes the position, which the session learns from the position list the
    // data server sends after the answer. The confirmation waits for that list: once it closes, the
    // panel shows the row and the tool bar's position buttons act on it (a press on a button the
    // list had still to enable did nothing). A list that does not come in time holds it no longer.
    auto* wait = new QObject(window);
    // The callback is copied into both the signal connection and the timer, so the flag is shared
    // between the copies; a plain captured bool would be separate in each and could show the
    // dialog twice.
    const std::shared_ptr<bool> shown = std::make_shared<bool>(false);
    const auto once = [wait, post, shown] {
        if (*shown)
            return;
        *shown = true;
        // Deleting the helper removes both the connection and the pending timer. It is deferred
        // because this code may be running in a slot that has the helper as its context; the flag
        // covers signals that arrive before the deletion.
        wait->deleteLater();
        post();
    };
    const int instrument = change.getInstrId();
    // The signal does not say which instrument changed, so the row is looked up again. A new
    // position goes from absent to listed, a full close from listed to absent, and a partial close
    // stays listed with a different record. An unchanged row, as when another instrument moved,
    // keeps the wait going.
    QObject::connect(
        m_session, &CIdsObject::PositionsUpdated, wait, [session, instrument, hasPosition, before, once] {
            CPositionNlf now;
            const bool listed = session && session->GetPosition(instrument, now);
            if (listed != hasPosition || (listed && !(now == before)))
                once();
        });
    // Also ends the wait when the list was updated before the connection was made and no further
    // change follows.
    QTimer::singleShot(kPositionListWait, wait, once);
}

void WindowDealSession::PostNotWorkingTime(const QString& text, int code)
{
    if (!m_window) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("%1 (%2)").arg(text).arg(code));
        return;
    }
    // Shown from the event loop: the deal that learnt of it is still on the stack.
    DealWindow* window = m_window;
    // The text and code are copied into the call. The window's widget is the receiver, so the call
    // is dropped if the widget is destroyed first, and the plain window pointer is not used after
    // that.
    QMetaObject::invokeMethod(
        window->DealWindowWidget(),
        [window, code, text] { window->ShowNotWorkTimeGameDialog(code, text, 0); }, Qt::QueuedConnection);
}

void WindowDealSession::ShowDealDialog(const Properties& properties, const instruments::Item* instrument)
{
    if (m_window)
        m_window->ShowDealDialog(properties, instrument);
}

void WindowDealSession::CloseNotProcessedDealingForms()
{
    // A request of another module closes only an idle trade form: a form whose deal is in flight
    // stays to show its answer, and so do the confirmations and messages open beside it.
    if (ids::SessionHost* host = m_session->GetHost())
        host->CloseNotProcessedDealingForms(false);
}

void WindowDealSession::AddLonWaitpriceEvent()
{
    if (m_window)
        m_window->AddLongWaitPriceEvent();
}

void WindowDealSession::SetActivePosition(const QString& identifier)
{
    if (m_window)
        m_window->SetActivePosition(identifier);
}

// Asked from the event loop, after the confirmation the deal shows.
void WindowDealSession::TimeoutRegisterRequest()
{
    if (!m_window)
        return;
    // A local copy is captured instead of this object, so the queued request does not depend on
    // the deal session still being alive.
    DealWindow* window = m_window;
    QMetaObject::invokeMethod(
        window->DealWindowWidget(), [window] { window->TimeoutRegisterRequest(); }, Qt::QueuedConnection);
}

QString WindowDealSession::tr(const char* key) const
{
    ids::SessionHost* host = m_session->GetHost();
    // Without a host the key itself is returned, so the caller still gets some text to show.
    return host ? host->Text(key) : QString::fromLatin1(key);
}

} // namespace Deal
