/*
 * Passes a body text, a link caption and a link address from the caller to the QML document. The
 * document hands the link back through the click slot, which opens it in the browser; closing
 * emits Reject.
 */
#include "modules/dealing/forms/messages/formotherloginplatform.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "services/files/desktop.h"

#include <QQmlContext>

namespace Gui {

FormOtherLoginPlatform::FormOtherLoginPlatform(
    CIdsObject* session, const QString& body, const QString& aboutText, const QString& aboutLink)
    : DealingBaseForm(session, nullptr)
{
    // The three properties are in the context before Init names the document that uses them.
    Context()->setContextProperty(QStringLiteral("bodyMessage"), body);
    Context()->setContextProperty(QStringLiteral("aboutMessage"), aboutText);
    Context()->setContextProperty(QStringLiteral("aboutLink"), aboutLink);
    Init(QStringLiteral("qrc:/FormOtherLoginPlatform.qml"), QStringLiteral("formOtherLoginPlatformModel"));
}

void FormOtherLoginPlatform::CloseForm()
{
    emit Reject();
}

void FormOtherLoginPlatform::OnAboutTavrinClicked(const QString& link)
{
    Common::OpenBrowser(link);
}

} // namespace Gui
