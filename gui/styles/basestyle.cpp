/*
 * Creates the base style for the proxies to own and tests options before they are cast.
 */
#include "gui/styles/basestyle.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace GuiStyles {

QStyle* CreateBaseStyle()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

bool IsOption(const QStyleOption* option, int type)
{
    return option && option->version >= 1 && option->type == type;
}

} // namespace GuiStyles
