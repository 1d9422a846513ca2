/*
 * Supplies the Mac factory as the concrete one and loads the nine pixmaps of a group box frame.
 */
#include "gui/factories/guicomponentsfactory.h"

#include "gui/factories/macguicomponentsfactory.h"

namespace Gui {

std::shared_ptr<GuiComponentsFactory> GuiComponentsFactory::CreateComponentsFactory()
{
    return std::make_shared<MacGuiComponentsFactory>();
}

QList<QPixmap> GuiComponentsFactory::GroupBoxPieces(const char* set)
{
    QList<QPixmap> pieces;
    // Clockwise from the top left, with the centre last. The list carries no names, so a piece is
    // known by its position alone and the order has to stay.
    for (const char* piece : { "TopLeft", "TopMiddle", "TopRight", "MiddleRight", "BottomRight",
             "BottomMiddle", "BottomLeft", "MiddleLeft", "Middle" }) {
        pieces << QPixmap(
            QStringLiteral(":/Image%1%2GroupBox.png").arg(QLatin1String(piece), QLatin1String(set)));
    }
    return pieces;
}

} // namespace Gui
