/*
 * Builds the display name of an account from session state, using translated keys when a module is
 * present.
 */
#include "modules/dealing/session/texts/accounttexts.h"

#include "framework/module/cmodule.h"
#include "modules/dealing/session/object/cidsobject.h"

QString GetAccountTypeName(int type)
{
    // Indexed by account type and not in key order: type 0 is EX0024, type 1 is EX0023.
    static const char* const kKeys[] = { "EX0024", "EX0023", "EX0025", "EX0026" };
    if (type < 0 || type > 3)
        return QString();
    const CModule* module = GetModule();
    // Without a module the bare key is shown, such as "(EX0024)".
    const QString text = module ? module->tr(kKeys[type]) : QString::fromLatin1(kKeys[type]);
    return QLatin1Char('(') + text + QLatin1Char(')');
}

QString ShowNameAccount(CIdsObject* session, const QString& fallback)
{
    if (!session)
        return QString();
    if (!session->IsLogIn() || !session->IsShowNumAccount())
        return fallback;
    QString name = session->GetNameAccount();
    if (!session->IsInGameMode())
        name += QLatin1Char(' ') + GetAccountTypeName(session->GetTypeAccount());
    return name;
}
