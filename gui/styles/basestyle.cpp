#include "gui/styles/basestyle.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace GuiStyles {

QStyle* CreateBaseStyle()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

bool IsOption(const QStyleOption* option, int type, int minimumVersion)
{
    return option && option->version >= minimumVersion && option->type == type;
}

} // namespace GuiStyles
