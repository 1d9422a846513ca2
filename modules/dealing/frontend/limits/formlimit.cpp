/*
 * Runs the dialog that changes a position's profit and loss limits. The constructor copies the
 * position, builds the models, publishes them to the QML and connects the session and the quote
 * client. ChangeLimitClicked then looks the position up again, sends the request and moves the
 * status from Wait to Process. A confirmation, rejection, cancel or lost connection brings it back
 * to Wait, and all but a rejection or a cancel from CloseForm also ask the form to close.
 */
#include "modules/dealing/frontend/limits/formlimit.h"

#include "common/numbers/numbers.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/limits/limitprocessingform.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/events/errorevent.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"
#include "services/files/desktop.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QQmlContext>
#include <QShortcut>

#include <cmath>

namespace Gui {

namespace {

constexpr int kLimitLostConnectionCode = -112;
constexpr int kLimitNoPositionCode = -128;

QString LimitText(const char* key)
{
    // Without a loaded module the key itself is shown.
    return GetModule() ? GetModule()->tr(key) : QString::fromLatin1(key);
}

} // namespace

FormLimit::FormLimit(const CPositionNlf* position, CIdsObject* session, ExQuoteRequestClient* client)
    : BaseServerRequesterForm(session, nullptr)
    , m_session(session)
    , m_quote(client)
{
    // A null position is allowed: the copy stays default, the description is empty and the model
    // is created without a position.
    if (position)
        m_position = *position;
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("currentPosition"),
        position ? IdsModule::GetPositionDescription(m_position) : QString());
    // The model is given the address of the form's own copy, not the caller's, and RefreshPosition
    // later assigns into that same object, so the address stays valid.
    m_positionModel = Model::Position::Create(position ? &m_position : nullptr, nullptr, session);
    m_positionModel->SetProcessingForm(new Model::LimitProcessingForm(this));
    m_positionModel->GetDescriptionModel()->setPlLabelPhrase(LimitText("id0903"));
    m_conversion = new Model::ConversionModel(this);
    context->setContextProperty(QStringLiteral("positionModel"), m_positionModel);
    context->setContextProperty(
        QStringLiteral("positionDescriptionModel"), m_positionModel->GetDescriptionModel());
    context->setContextProperty(QStringLiteral("conversionModel"), m_conversion);
    QmlTypes::RegisterUncreatable<FormLimit>(
        "ZqComponent", 1, 0, "FormLimit", QStringLiteral("Object of class 'FormLimit' can not be created."));
    if (const instruments::Item* item = m_positionModel->GetCurrentInstrument())
        if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
            module->EmitHighlightActiveInstrument(item);
    // The context properties are set before the QML is loaded, so its bindings find the models on
    // first evaluation.
    Init(QStringLiteral("qrc:/FormLimit.qml"), QStringLiteral("limitModel"));
    m_positionModel->Update();

    // A lost connection can be reported by the session here or by the quote client below. Each
    // handler checks IsInstant, so for a given mode only one of them acts.
    if (m_session)
        connect(&m_session->GetDealingSession(), &Ids::DealingSession::DataDisconnect, this,
            &FormLimit::OnDataServerDisconnectedInInstant);
    // These connections go by signature text, so a mismatch shows up at run time, not when
    // compiling.
    ConnectSession(SIGNAL(StopSession(int)), SLOT(CloseSession(int)));
    ConnectSession(SIGNAL(NotWorkingTime(QString, int)), SLOT(WeekendTime(QString, int)));
    if (m_quote) {
        connect(m_quote, &ExBaseClient::DataServerDisconnected, this,
            &FormLimit::OnDataServerDisconnectedInQuoteRequest);
        connect(m_quote, &ExQuoteRequestClient::OrderChanged, this, &FormLimit::OrderConfirmed);
        connect(
            m_quote, &ExQuoteRequestClient::QuoteRequestRejected, this, &FormLimit::OnQuoteRequestRejected);
    }
    for (const QKeySequence& key : { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Cancel) }) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &FormLimit::OnRejectShortcut);
    }
    // Return is the main key and Enter the keypad one; Qt treats them as different keys.
    for (const QKeySequence& key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &FormLimit::OnAcceptShortcut);
    }
}

FormLimit::~FormLimit()
{
    // The QML reads the models to the end of the view.
    setSource(QUrl());
    DeletePositionModel();
}

void FormLimit::DeletePositionModel()
{
    // Several closing paths and the destructor call this, so a repeated call must do nothing.
    if (!m_positionModel)
        return;
    // The QML loses its references first. The object itself goes later, from the event loop, since
    // this can run inside a call that came from the QML or the model.
    Context()->setContextProperty(QStringLiteral("positionModel"), nullptr);
    Context()->setContextProperty(QStringLiteral("positionDescriptionModel"), nullptr);
    m_positionModel->deleteLater();
    m_positionModel = nullptr;
}

bool FormLimit::IsCanBeClosed() const
{
    return m_status == Wait;
}

void FormLimit::setStatus(Status status)
{
    // Callers may set Wait without checking, as an unchanged status sends no signal.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

double FormLimit::LimitValue(bool withoutLimit, int currentState, double amount)
{
    // An amount of 25.5 gives 2550. With no limit wanted the result is 0 if currentState is 0,
    // otherwise -100, because the -1 marker is scaled as well. Rounding removes binary residue:
    // 1.15 * 100 comes out just under 115.
    const double value = withoutLimit ? (currentState != 0 ? -1.0 : 0.0) : amount;
    return Common::RoundDouble(value * 100, 0);
}

bool FormLimit::RefreshPosition()
{
    CPositionNlf current;
    // The lookup fills a temporary, so a failed one leaves m_position as it was.
    if (!m_session || !m_session->GetPosition(m_position.getInstrId(), current))
        return false;
    m_position = current;
    return true;
}

bool FormLimit::ShowMessage(int code, const QString& text, const QString& title)
{
    auto* message = new FormMessage(m_session, DealingMessageStatus(2), code, text, title);
    // The wait runs an event loop in which this form may be destroyed. After a false result the
    // caller must not touch any member.
    return DialogPresenter::ExecOwned(new ResizableQmlFormDialog(this, message)).has_value();
}

void FormLimit::ChangeLimitClicked()
{
    // The status check stops a second request while one is pending. m_quote is a QPointer and
    // turns null if the client is destroyed first.
    if (!m_positionModel || !m_quote || m_status != Wait)
        return;
    // The position may have been closed since the form opened.
    if (!RefreshPosition()) {
        if (!ShowMessage(kLimitNoPositionCode, LimitText("id1452"), QString()))
            return;
        DeletePositionModel();
        emit Reject();
        return;
    }
    // The rate is sent as a whole number of its last digit: 1.08485 with 5 digits becomes 108485.
    // The product can be slightly off, so it is rounded in the call below.
    const double rate = m_position.getRate() * std::pow(10.0, m_position.getNumDigits());
    // Whether "no limit" means 0 or removal depends on the state just refreshed, not on the one
    // the form opened with.
    const double tp = LimitValue(m_positionModel->isWithoutProfitLimit(), m_position.getLimitTPState(),
        m_positionModel->profitLimit());
    const double sl = LimitValue(
        m_positionModel->isWithoutLossLimit(), m_position.getLimitSLState(), m_positionModel->lossLimit());
    // If the client does not take the request, the status stays Wait and the user can try again.
    if (m_quote->ChangeLimits(m_position.getInstrId(), std::round(rate), m_position.getLot(), tp, sl, 0.0, 0))
        setStatus(Process);
}

void FormLimit::CloseForm()
{
    // While a request is pending the first call only cancels it and leaves the form open; a second
    // call closes it.
    if (m_status == Wait) {
        emit Reject();
        return;
    }
    if (m_quote)
        m_quote->CancelOperation();
    setStatus(Wait);
}

void FormLimit::OpenTradingRules()
{
    if (ids::IdsModuleServices* module = ids::IdsModuleServices::Instance())
        Common::OpenBrowser(module->GetRulDealing());
}

void FormLimit::OrderConfirmed(const CChangePosNlf&)
{
    // The status returns to Wait before Reject goes out, so IsCanBeClosed already answers true to
    // whoever handles it.
    setStatus(Wait);
    DeletePositionModel();
    emit Reject();
}

void FormLimit::OnQuoteRequestRejected(int, const QString&, int)
{
    // A rejection keeps the form and its models, so the limits can be corrected and sent again.
    if (m_status != Wait)
        setStatus(Wait);
}

void FormLimit::OnServerReject(int, const QString&, int subCode)
{
    // Only these two sub-codes end the wait, and only on a visible form with a request pending;
    // other rejections change nothing here.
    if ((subCode == 145 || subCode == 177) && isVisible() && m_status != Wait)
        setStatus(Wait);
}

void FormLimit::CloseSession(int)
{
    // The cancel request goes out with the client's cancel; an idle form just closes.
    if (m_status != Wait && m_quote)
        m_quote->CancelOperation();
    // Set for an idle form too, where it has no effect.
    setStatus(Wait);
    emit Reject();
}

void FormLimit::OnDataServerDisconnectedInQuoteRequest()
{
    // An idle form ignores the disconnect and stays open.
    if (m_session && !m_session->IsInstant() && m_status == Process) {
        setStatus(Wait);
        emit Reject();
    }
}

void FormLimit::OnDataServerDisconnectedInInstant()
{
    if (!m_session || !m_session->IsInstant() || m_status != Process)
        return;
    setStatus(Wait);
    DeletePositionModel();
    emit Reject();
    // The message comes last because the form may be gone when it returns. In game mode the form
    // closes silently.
    if (!m_session->IsInGameMode())
        ShowMessage(kLimitLostConnectionCode, LimitText("EX0392"), LimitText("id1291"));
}

void FormLimit::WeekendTime(const QString& text, int value)
{
    // The notice is sent only if a request was pending; an idle form just closes.
    if (m_status == Process && m_session && !m_session->IsInGameMode())
        if (QWidget* window = m_session->ParentWidget())
            QCoreApplication::postEvent(window,
                new events::ErrorEvent(events::ErrorEvent::NotWorkingTimeType, text, QString(), value, -1));
    emit Reject();
}

} // namespace Gui
