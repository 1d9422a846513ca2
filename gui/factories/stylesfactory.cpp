/*
 * Supplies the Mac styles factory and loads the tab pixmaps that its tab bar style needs.
 */
#include "gui/factories/stylesfactory.h"

#include "gui/factories/macstylesfactory.h"

namespace GuiStyles {

std::shared_ptr<StylesFactory> StylesFactory::GetInstance()
{
    return std::make_shared<MacStylesFactory>();
}

void StylesFactory::TabBarPieces(QList<QPixmap>& left, QList<QPixmap>& middle, QList<QPixmap>& right)
{
    // Each pass adds one pixmap to each list, so index 1 is the Hover piece in all three. The
    // lists are not cleared, so they should arrive empty.
    for (const char* state : { "Normal", "Hover", "Active" }) {
        left << QPixmap(QStringLiteral(":/left%1TabBarButton.png").arg(QLatin1String(state)));
        middle << QPixmap(QStringLiteral(":/middle%1TabBarButton.png").arg(QLatin1String(state)));
        right << QPixmap(QStringLiteral(":/right%1TabBarButton.png").arg(QLatin1String(state)));
    }
}

} // namespace GuiStyles
