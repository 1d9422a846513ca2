/*
 * Matches the current interface language by exact, case-sensitive name and turns it into a number,
 * with 2 as the fallback.
 */
#include "modules/dealing/protocol/typelanguage.h"

#include "framework/wrappers/ccoremodulewrapper.h"

int GetTypeLanguage()
{
    const QString name = CCoreModuleWrapper().GetCurrentLanguage();
    if (name == QLatin1String("Russian"))
        return 1;
    if (name == QLatin1String("Chinese (Simplified)"))
        return 3;
    if (name == QLatin1String("Portugues"))
        return 4;
    if (name == QLatin1String("Spanish"))
        return 5;
    return 2;
}
