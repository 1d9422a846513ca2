/*
 * Fills the invitation's titles and reports the user's choice as Accept for registering or Reject
 * for going on without. The form does not register anyone itself; that is left to the code that
 * shows it.
 */
#include "modules/dealing/forms/registration/formdemorequestregistration.h"

#include "framework/module/cmodule.h"

#include <QQmlContext>

namespace Gui {

namespace {

QString Text(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

} // namespace

FormDemoRequestRegistration::FormDemoRequestRegistration(CIdsObject* session, bool forLevels)
    : DealingBaseForm(session, nullptr)
{
    // The levels variant has a title and a subtitle of its own; the general one fills the %1 of
    // its title and leaves the subtitle empty.
    Context()->setContextProperty(QStringLiteral("headerTitle"),
        forLevels ? Text("id1055") : Text("id1051").replace(QStringLiteral("%1"), QStringLiteral("Solvane")));
    Context()->setContextProperty(QStringLiteral("subHeaderTitle"), forLevels ? Text("id1056") : QString());
    Context()->setContextProperty(QStringLiteral("linkTitle"), Text("id1053"));
    Context()->setContextProperty(QStringLiteral("cancelButtonTitle"), Text("id1054"));
    Init(QStringLiteral("qrc:/FormDemoRequestRegistration.qml"),
        QStringLiteral("formRequestRegistrationModel"));
}

void FormDemoRequestRegistration::RegisterDemoAccount()
{
    emit Accept();
}

void FormDemoRequestRegistration::ContinueWithoutRegistration()
{
    emit Reject();
}

} // namespace Gui
