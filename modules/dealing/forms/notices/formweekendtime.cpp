/*
 * Shows the closed-market text with two flags for the QML document. The form starts no game
 * itself: its choice leaves as Accept, a plain close as Reject, and the code that shows the form
 * acts on it.
 */
#include "modules/dealing/forms/notices/formweekendtime.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "services/richtext/qmltextedit.h"

#include <QQmlContext>

namespace Gui {

FormWeekendTime::FormWeekendTime(CIdsObject* session, const QString& message, bool canStartGameMode)
    : DealingBaseForm(session, nullptr)
{
    Common::QmlTextEdit::RegisterTypes();
    Context()->setContextProperty(QStringLiteral("message"), message);
    Context()->setContextProperty(QStringLiteral("canStartGameMode"), canStartGameMode);
    // Without a session the account counts as not temporary.
    Context()->setContextProperty(
        QStringLiteral("isTemporaryAccount"), session ? session->IsTemporaryAccount() : false);
    Init(QStringLiteral("qrc:/FormWeekendTime.qml"), QStringLiteral("formWeekendTimeModel"));
}

void FormWeekendTime::CloseForm()
{
    emit Reject();
}

void FormWeekendTime::StartWeekendGameMode()
{
    emit Accept();
}

} // namespace Gui
