/*
 * Builds a new style on each call and returns it by shared pointer, loading the tab images through
 * the base class.
 */
#include "gui/factories/macstylesfactory.h"

#include "gui/bars/tabbarstyle.h"
#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

namespace GuiStyles {

std::shared_ptr<QStyle> MacStylesFactory::CreateTabBarStyle() const
{
    QList<QPixmap> left, middle, right;
    TabBarPieces(left, middle, right);
    // Kept as a TabBarStyle until the return, because the margin setters below are not part of
    // QStyle.
    auto style = std::make_shared<TabBarStyle>(24, 0.9, left, middle, right);
    style->SetMarginWidthTabButton(21);
    style->SetMarginsTabButton(4, 4);
    return style;
}

std::shared_ptr<QStyle> MacStylesFactory::CreateButtonStyle(const QList<QPixmap>& images) const
{
    return std::make_shared<ButtonStyle>(std::make_shared<ImageButtonPainter>(images));
}

} // namespace GuiStyles
