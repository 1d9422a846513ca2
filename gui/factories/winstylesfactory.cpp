/*
 * Builds the two Qt styles: tabs from a TabBarStyle over three picture lists that TabBarPieces
 * fills, buttons from a ButtonStyle that shares ownership of an ImageButtonPainter over the
 * caller's pictures.
 */
#include "gui/factories/winstylesfactory.h"

#include "gui/bars/tabbarstyle.h"
#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

namespace GuiStyles {

std::shared_ptr<QStyle> WinStylesFactory::CreateTabBarStyle() const
{
    QList<QPixmap> left, middle, right;
    TabBarPieces(left, middle, right);
    auto style = std::make_shared<TabBarStyle>(25, 0.9, left, middle, right);
    // Set before returning, because the QStyle pointer that the caller gets does not offer this
    // call.
    style->SetMarginsTabButton(1, 0);
    return style;
}

std::shared_ptr<QStyle> WinStylesFactory::CreateButtonStyle(const QList<QPixmap>& images) const
{
    return std::make_shared<ButtonStyle>(std::make_shared<ImageButtonPainter>(images));
}

} // namespace GuiStyles
