/*
 * Replaces two creation steps, the button made from pieces and the context menu, and inherits the
 * others. The inherited text-only button ends up here as well, because it is built through the
 * virtual overload.
 */
#include "gui/factories/winguicomponentsfactory.h"

#include "gui/host/hostservices.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/styles/buttonstyle.h"
#include "gui/styles/contextmenustyle.h"
#include "gui/widgets/styledwidget.h"

#include <QMenu>
#include <QPushButton>

namespace Gui {

QPushButton* WinGuiComponentsFactory::CreateButton(const QString& text, const QList<QPixmap>& left,
    const QList<QPixmap>& middle, const QList<QPixmap>& right, const QColor& color, int margin) const
{
    const std::shared_ptr<QStyle> style = std::make_shared<GuiStyles::ButtonStyle>(
        std::make_shared<GuiStyles::RowImagesButtonPainter>(left, middle, right));
    // A plain QPushButton, where the base class makes a PushButton; the same helper finishes both.
    QPushButton* button = GuiStyles::CreateStyledWidget<QPushButton>(style);
    FinishTextButton(button, text, color, ElementFont(FontMainButtonLabel), margin);
    return button;
}

QMenu* WinGuiComponentsFactory::CreateContextMenu(QWidget* parent) const
{
    // Hands the parent on, whereas the base version ignores it, so code that deletes the menu has
    // to allow for either.
    QMenu* menu
        = GuiStyles::CreateStyledWidget<QMenu>(std::make_shared<GuiStyles::ContextMenuStyle>(), parent);
    menu->setFont(ElementFont(FontSemiboldStandartLabel));
    QPalette palette = menu->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    // Whitens the Button role besides Window; the base version sets Window alone.
    palette.setBrush(QPalette::All, QPalette::Button, QBrush(Qt::white));
    menu->setPalette(palette);
    return menu;
}

} // namespace Gui
