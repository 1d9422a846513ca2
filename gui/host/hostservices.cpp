#include "gui/host/hostservices.h"

namespace Gui {

QString TranslateKey(const char* key)
{
    return QString::fromLatin1(key);
}

QFont ElementFont(int)
{
    return QFont();
}

} // namespace Gui
