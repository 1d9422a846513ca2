/*
 * Builds the window for positions closed by the server, either as an orders table or as a stop-out
 * warning, and ties its showing to the acknowledgement. The constructor picks the QML document
 * and, for a stop-out, prepares the mail. Positions reach the model through UpdateExecutedOrders;
 * those added while the form is hidden stay open until showEvent closes them, plays the sound and
 * stores the mail.
 */
#include "modules/dealing/frontend/executed/formexecutedorders.h"

#include "gui/models/qmlcursor.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/forms/commands/sendmessagestoremail.h"
#include "modules/dealing/frontend/executed/executedordersmodel.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/richtext/qmltextedit.h"

#include "framework/module/moduleexports.h"

#include <QCoreApplication>
#include <QQmlContext>

namespace Gui {

namespace {

constexpr int kEventPosition = 64010;
constexpr int kReportStart = 4;
constexpr int kSoundExecutedOrders = 3;
constexpr int kSoundStopOut = 6;

QString Text(const char* key)
{
    return GetModule() ? GetModule()->tr(key) : QString::fromLatin1(key);
}

// The stop-out warning: a real account's text carries the funding and support links.
QString StopOutMessage(const CIdsObject* session)
{
    // Account type 0 is the real one; every other type, and a missing session, gets the text
    // without links.
    if (!session || session->GetTypeAccount() != 0)
        return Text("id1213");
    ids::IdsModuleServices* module = ids::IdsModuleServices::Instance();
    const QString pay = module ? module->GetPayWwwSite() : QString();
    const QString chat = module ? module->ChatSupportLink() : QString();
    // One pass, so a link holding "%2" is not replaced again.
    return Text("id1212").arg(pay, pay, chat);
}

} // namespace

FormExecutedOrders::FormExecutedOrders(CIdsObject* session, bool online, bool marginCall)
    : DealingBaseForm(session, nullptr)
    , m_session(session)
    , m_model(new ExecutedOrdersModel(session, this))
    , m_marginCall(marginCall)
{
    // The QML types have to be registered before Init names the document that uses them.
    QmlTypes::RegisterDesktopComponents();
    Common::QmlTextEdit::RegisterTypes();
    QQmlContext* context = Context();
    // The context properties are set ahead of Init so that the document finds them when its
    // bindings are first evaluated.
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    context->setContextProperty(QStringLiteral("executedOrdersModel"), m_model);
    context->setContextProperty(QStringLiteral("isExecutedOnline"), online);
    // The document is chosen here once; a later setIsMarginCall changes the flag and the sound but
    // not the page.
    if (marginCall) {
        const QString title = Text("id0009");
        const QString message = StopOutMessage(session);
        context->setContextProperty(QStringLiteral("marginCallTitle"), title);
        context->setContextProperty(QStringLiteral("marginCallMessage"), message);
        Init(QStringLiteral("qrc:/FormStopOut.qml"), QStringLiteral("stopOutFormModel"));
        // The mail carries the same text the window shows. An orders form leaves m_mail null,
        // which showEvent checks.
        m_mail = std::make_unique<Command::SendMessageStoreMail>(session, Text("EX0245"), message);
    } else {
        Init(QStringLiteral("qrc:/FormExecutedOrders.qml"), QStringLiteral("executedOrdersFormModel"));
    }
}

FormExecutedOrders::~FormExecutedOrders() = default;

void FormExecutedOrders::UpdateExecutedOrders(const CPositionNlf& position)
{
    // Visibility decides the acknowledgement: a hidden form leaves the row open for showEvent.
    m_model->UpdateExecutedOrders(position, isVisible());
}

bool FormExecutedOrders::IsEmpty() const
{
    return !m_model || m_model->rowCount() == 0;
}

void FormExecutedOrders::setIsMarginCall(bool value)
{
    if (value == m_marginCall)
        return;
    m_marginCall = value;
    emit isMarginCallChanged();
}

void FormExecutedOrders::CreateReport()
{
    if (m_session && m_session->ParentWidget())
        QCoreApplication::postEvent(m_session->ParentWidget(),
            new events::EventPosition(kEventPosition, kReportStart, nullptr, nullptr, false));
}

void FormExecutedOrders::CloseForm()
{
    emit Reject();
}

void FormExecutedOrders::showEvent(QShowEvent* event)
{
    DealingBaseForm::showEvent(event);
    m_model->ClosePositions();
    // Unlike the mail, the sound is played on every show.
    if (m_session)
        m_session->playSound(m_marginCall ? kSoundStopOut : kSoundExecutedOrders);
    if (m_mail && !m_mailStored) {
        // The flag is set before Execute, so a show event arriving during the call cannot store a
        // second message.
        m_mailStored = true;
        m_mail->Execute();
    }
}

} // namespace Gui
