/*
 * Shows a dealer's text and plays a sound when there is a session. It keeps the caller's command
 * and hands it out through Command without running it here. Either the user's close or the
 * session's stop ends the form with Reject.
 */
#include "modules/dealing/forms/notices/formdealermessage.h"

#include "gui/models/qmlcursor.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/richtext/qmltextedit.h"

#include <QQmlContext>

namespace Gui {

FormDealerMessage::FormDealerMessage(CIdsObject* session, const QString& message, Command::ICommand* command)
    : DealingBaseForm(session, nullptr)
    , m_command(command)
{
    // The QML types have to be registered before Init starts a document that may import them.
    QmlTypes::RegisterDesktopComponents();
    Common::QmlTextEdit::RegisterTypes();
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Context()->setContextProperty(QStringLiteral("dealerMessage"), message);
    Init(QStringLiteral("qrc:/FormDealerMessage.qml"), QStringLiteral("formDealerMessageModel"));
    if (session) {
        session->playSound(9);
        connect(session, &CIdsObject::StopSession, this, &FormDealerMessage::OnStopSession);
    }
}

Command::ICommand* FormDealerMessage::Command()
{
    return m_command;
}

void FormDealerMessage::CloseForm()
{
    emit Reject();
}

// The kind of stop does not matter; each one closes the form.
void FormDealerMessage::OnStopSession(int)
{
    emit Reject();
}

} // namespace Gui
