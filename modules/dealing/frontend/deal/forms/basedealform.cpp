/*
 * Runs one deal as a status machine that QML watches through the form's properties. The deal
 * button calls a subclass's start method, and after that the client signals move m_status. An
 * instant deal goes from Wait to Process, and on a requote through Requote and perhaps TimeOut; a
 * quote deal goes through Process, ProcessGetPrice and ProcessAfterRequest. m_dealData holds the
 * properties of the deal in hand, and its process id tells this deal's answers from those of
 * others. A stopped deal or a cancelled request brings the form back to Wait.
 */
#include "modules/dealing/frontend/deal/forms/basedealform.h"

#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/session/requoteoffer.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/rejects/creject.h"

#include "services/files/desktop.h"

#include "gui/quick/qmltypes.h"
#include <QKeySequence>
#include <QQmlContext>
#include <QShortcut>

namespace Gui {

namespace {

constexpr int kSoundPriceReceived = 4;

ids::IdsModuleServices* Module()
{
    return ids::IdsModuleServices::Instance();
}

} // namespace

BaseDealForm::BaseDealForm(CIdsObject* session, ExInstantClient* instant, ExQuoteRequestClient* quote,
    Model::Position* positionModel)
    : BaseServerRequesterForm(session, nullptr)
    , m_session(session)
    , m_instant(instant)
    , m_quote(quote)
    , m_positionModel(positionModel)
    , m_conversion(new Model::ConversionModel(this))
{
    // QML finds these objects by name at run time, so a renamed string breaks its bindings without
    // a compile error.
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("positionModel"), m_positionModel);
    context->setContextProperty(QStringLiteral("positionDescriptionModel"),
        m_positionModel ? static_cast<QObject*>(m_positionModel->GetDescriptionModel()) : nullptr);
    context->setContextProperty(QStringLiteral("conversionModel"), m_conversion);
    // A plain value taken once: QML does not see a later change of mode, while DoDealActionClicked
    // and CloseForm ask the session again.
    context->setContextProperty(QStringLiteral("isInstant"), QVariant(m_session && m_session->IsInstant()));
    context->setContextProperty(QStringLiteral("baseDealForm"), this);
    QmlTypes::RegisterUncreatable<BaseDealForm>("ZqComponent", 1, 0, "BaseDealForm",
        QStringLiteral("Object of class 'BaseDealForm' can not be created."));

    // SIGNAL and SLOT make strings of the signatures, so a mismatch shows up only at run time.
    ConnectSession(SIGNAL(NotWorkingTime(QString, int)), SLOT(WeekendTime(QString, int)));
    ConnectSession(SIGNAL(StopSession(int)), SLOT(SessionClosed(int)));
    // The window announces new account figures once it has them.
    if (QWidget* window = m_session ? m_session->ParentWidget() : nullptr)
        if (window->metaObject()->indexOfSignal("userInfoWasUpdated()") >= 0)
            connect(window, SIGNAL(userInfoWasUpdated()), this, SLOT(OnUserInfoWasUpdated()));
    // The client may be null. Its signals are connected only here, so a form built without it gets
    // none of its answers.
    if (m_instant) {
        connect(m_instant, &ExInstantClient::DealStopped, this, &BaseDealForm::CancelTimeOut);
        connect(m_instant, &ExInstantClient::InstantReject, this, &BaseDealForm::InstantPositionRejected);
        connect(m_instant, &ExInstantClient::InstantRequote, this, &BaseDealForm::InstantRequoteReceived);
        connect(m_instant, &ExInstantClient::InstantConfirm, this, &BaseDealForm::InstantPositionConfirmed);
        connect(m_instant, &ExInstantClient::MakeDealStarted, this, &BaseDealForm::OnMakeDealStarted);
        connect(m_instant, &ExInstantClient::QuoteTimeOutExpired, this, &BaseDealForm::QuoteTimeOut);
        connect(
            m_instant, &ExBaseClient::IsCancelEnabledChanged, this, &BaseDealForm::OnIsCancelEnabledChanged);
        connect(m_instant, &ExBaseClient::DataServerDisconnected, this,
            &BaseDealForm::OnDataServerDisconnectedInInstant);
    }
    if (m_quote) {
        connect(m_quote, &ExQuoteRequestClient::QuoteRequestPriceReceived, this,
            &BaseDealForm::OnQuoteRequestPriceReceived);
        connect(m_quote, &ExQuoteRequestClient::QuoteRequestRejected, this,
            &BaseDealForm::OnQuoteRequestRejected);
        connect(m_quote, &ExQuoteRequestClient::QuoteRequestConfirmed, this,
            &BaseDealForm::OnQuoteRequestConfirmed);
        connect(
            m_quote, &ExQuoteRequestClient::PriceRequestStarted, this, &BaseDealForm::OnPriceRequestStarted);
        connect(m_quote, &ExQuoteRequestClient::MakeDealByPriceStarted, this,
            &BaseDealForm::OnMakeDealByPriceStarted);
        connect(
            m_quote, &ExBaseClient::IsCancelEnabledChanged, this, &BaseDealForm::OnIsCancelEnabledChanged);
        connect(m_quote, &ExBaseClient::DataServerDisconnected, this,
            &BaseDealForm::OnDataServerDisconnectedInQuoteRequest);
    }

    // A window shortcut fires wherever the focus is within the form's window, so the keys also
    // work while a QML item has it.
    for (const QKeySequence& key : { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Cancel) }) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &BaseDealForm::OnRejectShortcut);
    }
    // Qt has separate codes for the main key (Return) and the keypad key (Enter).
    for (const QKeySequence& key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &BaseDealForm::OnAcceptShortcut);
    }
}

BaseDealForm::~BaseDealForm()
{
    // The QML reads the models to the end of the view.
    setSource(QUrl());
    // Only the position model is deleted by hand: m_conversion has the form as its QObject parent
    // and goes with it.
    delete m_positionModel;
}

// Cancel, Requote and TimeOut count as busy too, so a handler that wants the host to close the
// form has to reach Wait before it emits Reject().
bool BaseDealForm::IsCanBeClosed() const
{
    return m_status == Wait;
}

// Setting the present status again does nothing: no signal, and no reset of Cancel either.
void BaseDealForm::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
    // CloseForm and the clients can switch Cancel off during a deal. The return to Wait switches
    // it on again, or the idle form would keep a dead button.
    if (m_status == Wait && !m_cancelEnabled) {
        m_cancelEnabled = true;
        emit isCancelEnabledChanged();
    }
}

void BaseDealForm::setIsCancelEnabled(bool enabled)
{
    if (enabled == m_cancelEnabled)
        return;
    m_cancelEnabled = enabled;
    emit isCancelEnabledChanged();
}

void BaseDealForm::setTimeOut(int milliseconds)
{
    // A second offer with the same length gives no signal, so timeOutChanged does not mark each
    // new offer.
    if (milliseconds == m_timeOut)
        return;
    m_timeOut = milliseconds;
    emit timeOutChanged();
}

void BaseDealForm::UpdatePositionModel()
{
    if (m_positionModel)
        m_positionModel->Update();
}

// With no session the quote path is taken. The start method's result is dropped: a refused start
// shows only in the status staying as it was.
void BaseDealForm::DoDealActionClicked()
{
    if (m_session && m_session->IsInstant())
        StartInstantProcess();
    else
        StartQuoteRequestProcess();
}

void BaseDealForm::CloseForm()
{
    // A second press while the first is handled does nothing.
    setIsCancelEnabled(false);
    if (m_status == Wait) {
        emit Reject();
        return;
    }
    if (m_session && m_session->IsInstant()) {
        // Cancel is set before the call, so that if DealStopped comes back during it, the Wait set
        // by CancelTimeOut is the last status and is not overwritten.
        setStatus(Cancel);
        if (m_instant)
            m_instant->CancelDeal();
        UpdatePositionModel();
        return;
    }
    // A quote request is dropped at once, with no wait for an answer. A price that still arrives
    // finds the form in Wait and is ignored.
    setStatus(Wait);
    if (m_quote)
        m_quote->CancelOperation();
    UpdatePositionModel();
}

void BaseDealForm::OpenTradingRules()
{
    if (Module())
        Common::OpenBrowser(Module()->GetRulDealing());
}

// This and the link getters below return an empty string while there are no module services.
QString BaseDealForm::HowToMakeMoneyLink()
{
    return Module() ? Module()->GetArticle100() : QString();
}

QString BaseDealForm::RiskAndProfitLink()
{
    return Module() ? Module()->GetArticle200() : QString();
}

QString BaseDealForm::ProfitLimitHelpLink()
{
    return Module() ? Module()->GetProfitLimitHelpLink() : QString();
}

QString BaseDealForm::LossLimitHelpLink()
{
    return Module() ? Module()->GetLossLimitHelpLink() : QString();
}

void BaseDealForm::OpenCustomLinkFromQml(QString link)
{
    Common::OpenBrowser(link);
}

void BaseDealForm::DeleteWindow()
{
    emit Reject();
}

void BaseDealForm::OnUserInfoWasUpdated()
{
    UpdatePositionModel();
}

void BaseDealForm::OnMakeDealStarted(const Deal::Properties& data)
{
    // Takes over the client's copy of the properties, so later answers are compared with the
    // process id of the deal that was started.
    m_dealData = data;
    setStatus(Process);
}

void BaseDealForm::OnPriceRequestStarted(const Deal::Properties& data)
{
    m_dealData = data;
    setStatus(Process);
}

void BaseDealForm::OnMakeDealByPriceStarted(const Deal::Properties& data)
{
    m_dealData = data;
    setStatus(ProcessAfterRequest);
}

// Hook called once m_price and the position model hold the new price, but before the deal's rate
// and the status change.
void BaseDealForm::UpdateCommissionOnPriceReceived() { }

// The base form accepts any sub-code; a subclass narrows this to the rejects that answer its own
// deals.
bool BaseDealForm::IsRejectOnFormAction(int) const
{
    return true;
}

void BaseDealForm::OnQuoteRequestPriceReceived(const CPrice& price)
{
    // A price counts only while one is awaited. Price, rate and commission are all stored before
    // the status changes, because statusChanged makes its listeners read them.
    if (m_dealData.GetInstrument() && m_status == Process) {
        // The footer reads the length when it enters the price state.
        m_timeOut = price.GetValidTime();
        m_price = price;
        if (m_positionModel) {
            m_positionModel->setPrice(price.GetMid());
            m_positionModel->UpdateInfoByPrice(price.GetMid());
        }
        UpdateCommissionOnPriceReceived();
        if (m_session)
            m_session->playSound(kSoundPriceReceived);
        m_dealData.SetRate(int(price.GetIntegrallyMid()));
        m_dealData.SetCommission(price.GetComission());
        setStatus(ProcessGetPrice);
        return;
    }
    // A price in another busy status, such as a second one in ProcessGetPrice, ends the request.
    if (m_status != Wait)
        setStatus(Wait);
}

void BaseDealForm::InstantRequoteReceived(const Deal::RequoteOffer& offer)
{
    if (!m_positionModel)
        return;
    setTimeOut(offer.timeOut);
    // The offered rate stays in m_dealData. When the user accepts, the deal goes out at this rate,
    // as a start from Requote must not fetch a new one.
    m_dealData.SetRate(offer.rate);
    double rate = 0;
    // If no real rate can be worked out, the model keeps its former price.
    if (m_dealData.GetRealRate(rate))
        m_positionModel->setPrice(rate);
    setStatus(Requote);
}

void BaseDealForm::QuoteTimeOut()
{
    // A timer that runs out after the user has answered changes nothing.
    if (m_status == Requote)
        setStatus(TimeOut);
}

void BaseDealForm::InstantPositionConfirmed(const CChangePosNlf& change)
{
    // The window's clients can report other deals as well, so the process id decides whether this
    // form is done.
    if (change.getProcessId() == m_dealData.GetProcessId())
        emit Reject();
}

void BaseDealForm::OnQuoteRequestConfirmed(const CChangePosNlf& change)
{
    // A change with process id -1 is accepted as the answer to this form too. Wait comes before
    // Reject() because the host may close only an idle form.
    if (change.getProcessId() == -1 || change.getProcessId() == m_dealData.GetProcessId()) {
        setStatus(Wait);
        emit Reject();
    }
}

void BaseDealForm::InstantPositionRejected(const CReject& reject)
{
    // A reject for another deal, or one that comes while the form is hidden or idle, leaves the
    // status alone.
    if (reject.getProcessId() == m_dealData.GetProcessId() && isVisible() && m_status != Wait) {
        setStatus(Wait);
        UpdatePositionModel();
    }
}

void BaseDealForm::OnQuoteRequestRejected(int code, const QString& text, int subCode)
{
    OnServerReject(code, text, subCode);
}

// Shared by rejects from the quote client and those the base class delivers. The text is not used
// here; a subclass that wants to show it has to override this.
void BaseDealForm::OnServerReject(int code, const QString&, int subCode)
{
    if (!IsRejectOnFormAction(subCode) || !isVisible() || m_status == Wait)
        return;
    // Code 6: the request stays pending.
    if (code == 6) {
        setStatus(ProcessAfterRequest);
        return;
    }
    setStatus(Wait);
    UpdatePositionModel();
}

void BaseDealForm::CancelTimeOut()
{
    // Ends an instant deal that the client has stopped. It is also the way out of Cancel, where
    // CloseForm leaves the form until DealStopped comes.
    setStatus(Wait);
    UpdatePositionModel();
    if (m_session)
        m_session->Restart();
}

void BaseDealForm::OnIsCancelEnabledChanged(bool enabled)
{
    setIsCancelEnabled(enabled);
}

void BaseDealForm::OnDataServerDisconnectedInInstant()
{
    if (m_status != Process && m_status != Requote && m_status != TimeOut)
        return;
    // With Wait set first, CloseForm takes its idle branch and just emits Reject(). From Process
    // it would instead try to cancel a deal over the lost connection.
    setStatus(Wait);
    UpdatePositionModel();
    CloseForm();
}

void BaseDealForm::OnDataServerDisconnectedInQuoteRequest()
{
    if (m_status == Process) {
        setStatus(Wait);
        UpdatePositionModel();
        CloseForm();
    } else if (m_status == ProcessGetPrice || m_status == ProcessAfterRequest) {
        // As in the instant case, Wait has to come first so that CloseForm only emits Reject().
        setStatus(Wait);
        CloseForm();
    }
}

void BaseDealForm::WeekendTime(const QString&, int)
{
    emit Reject();
}

void BaseDealForm::SessionClosed(int)
{
    if (m_session && m_session->IsInstant() && m_status == Process) {
        // The clients are held by QPointer and read as null once the window has deleted them,
        // hence the test before each call.
        if (m_instant)
            m_instant->CancelDeal();
    } else if (m_quote) {
        m_quote->CancelOperation();
    }
    emit Reject();
}

} // namespace Gui
