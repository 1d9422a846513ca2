/*
 * Gives the QML document the server's text, then turns its close request into Reject and its
 * support click into opening the session's support link in the browser.
 */
#include "modules/dealing/forms/messages/formblockedaccount.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "services/files/desktop.h"

#include <QQmlContext>

namespace Gui {

FormBlockedAccount::FormBlockedAccount(CIdsObject* session, const QString& serverMessage)
    : DealingBaseForm(session, nullptr)
{
    // Set before Init receives the document, so its bindings can find the text.
    Context()->setContextProperty(QStringLiteral("messageBodyInformation"), serverMessage);
    Init(QStringLiteral("qrc:/FormBlockedAccount.qml"), QStringLiteral("formBlockedAccountModel"));
}

void FormBlockedAccount::CloseForm()
{
    emit Reject();
}

void FormBlockedAccount::OnSupportClicked()
{
    if (const CIdsObject* session = getIdsMain())
        Common::OpenBrowser(session->GetSiteSupportLink());
}

} // namespace Gui
