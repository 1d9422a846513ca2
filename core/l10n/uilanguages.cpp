#include "core/l10n/uilanguages.h"

#include <QLocale>

QStringList GetUILanguages()
{
    return QLocale::system().uiLanguages();
}
