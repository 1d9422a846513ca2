/*
 * Builds styled buttons, group boxes and menus by pairing a new widget with the style that draws
 * it. The text-only button goes through MainButton, which loads the main button images and calls
 * the CreateButton overload that takes pieces; that overload sets the look and leaves colour,
 * font, text and width to FinishTextButton. Both sized group boxes start from CreateGroupBox and
 * then fix their size. These widgets get their style through CreateStyledWidget, whereas
 * ImageButton makes the button the parent of its style.
 */
#include "gui/factories/macguicomponentsfactory.h"

#include "gui/host/hostservices.h"
#include "gui/painters/imagebuttonpainter.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/styles/buttonstyle.h"
#include "gui/styles/contextmenustyle.h"
#include "gui/styles/groupboxstyle.h"
#include "gui/widgets/pushbutton.h"
#include "gui/widgets/styledwidget.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>

namespace Gui {

namespace {

// The state is known by position alone: 0 normal, 1 hover, 2 pressed. For "Left" the first path is
// :/MainLeftButtonNormalPart.png.
QList<QPixmap> MainButtonPieces(const char* piece)
{
    QList<QPixmap> pieces;
    for (const char* state : { "Normal", "Hover", "Pressed" })
        pieces << QPixmap(
            QStringLiteral(":/Main%1Button%2Part.png").arg(QLatin1String(piece), QLatin1String(state)));
    return pieces;
}

} // namespace

// Calls the virtual CreateButton of the factory passed in, so a derived factory's override decides
// which kind of button comes out, while the images and the height stay the same.
QPushButton* MacGuiComponentsFactory::MainButton(
    const GuiComponentsFactory& factory, const QString& text, int margin)
{
    QPushButton* button = factory.CreateButton(text, MainButtonPieces("Left"), MainButtonPieces("Middle"),
        MainButtonPieces("Right"), QColor(Qt::white), margin);
    button->setFixedHeight(20);
    return button;
}

QPushButton* MacGuiComponentsFactory::ImageButton(const QList<QPixmap>& images, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    auto* style = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::ImageButtonPainter>(images));
    // The button owns its style and deletes it with itself.
    style->setParent(button);
    button->setStyle(style);
    // Sized from the first image; without images the button keeps its own size.
    if (!images.isEmpty())
        button->setFixedSize(images.first().size());
    return button;
}

void MacGuiComponentsFactory::FinishTextButton(
    QPushButton* button, const QString& text, const QColor& color, const QFont& font, int margin)
{
    // Changed on a copy, since palette() gives read-only access; the colour takes effect with
    // setPalette.
    QPalette palette = button->palette();
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(color));
    button->setPalette(palette);
    button->setFont(font);
    button->setText(text);
    // Measured with the font read back from the button, so it has to follow setFont. A text 60
    // pixels wide with a margin of 12 gives 60 + 2 * 12 = 84.
    button->setFixedWidth(QFontMetrics(button->font()).horizontalAdvance(text) + 2 * margin);
}

QPushButton* MacGuiComponentsFactory::CreateButton(const QString& text, int margin) const
{
    return MainButton(*this, text, margin);
}

QPushButton* MacGuiComponentsFactory::CreateButton(const QString& text, const QList<QPixmap>& left,
    const QList<QPixmap>& middle, const QList<QPixmap>& right, const QColor& color, int margin) const
{
    const std::shared_ptr<QStyle> style = std::make_shared<GuiStyles::ButtonStyle>(
        std::make_shared<GuiStyles::RowImagesButtonPainter>(left, middle, right));
    // Made without a parent, so the caller has to place it in a widget or delete it.
    QPushButton* button = GuiStyles::CreateStyledWidget<PushButton>(style);
    FinishTextButton(button, text, color, ElementFont(FontMainButtonLabel), margin);
    return button;
}

QPushButton* MacGuiComponentsFactory::CreateButton(const QList<QPixmap>& images, QWidget* parent) const
{
    return ImageButton(images, parent);
}

QGroupBox* MacGuiComponentsFactory::CreateGroupBox(const QList<QPixmap>& pieces, QWidget* parent) const
{
    QGroupBox* box
        = GuiStyles::CreateStyledWidget<QGroupBox>(std::make_shared<GuiStyles::GroupBoxStyle>(pieces));
    box->setContentsMargins(0, 0, 0, 0);
    // A parent given here takes over the deletion of the box; with null it stays with the caller.
    box->setParent(parent);
    return box;
}

QGroupBox* MacGuiComponentsFactory::CreateWhiteGroupBox(const QSize& size, QWidget* parent) const
{
    // Goes through the virtual CreateGroupBox, so an override of that method changes this box too.
    QGroupBox* box = CreateGroupBox(GroupBoxPieces("White"), parent);
    box->setFixedSize(size);
    return box;
}

QGroupBox* MacGuiComponentsFactory::CreateTransparentGroupBox(const QSize& size, QWidget* parent) const
{
    QGroupBox* box = CreateGroupBox(GroupBoxPieces("Transparent"), parent);
    box->setFixedSize(size);
    return box;
}

QMenu* MacGuiComponentsFactory::CreateContextMenu(QWidget*) const
{
    // The menu is a top-level popup without a parent; its owner deletes it.
    QMenu* menu = GuiStyles::CreateStyledWidget<QMenu>(std::make_shared<GuiStyles::ContextMenuStyle>());
    QPalette palette = menu->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    menu->setPalette(palette);
    return menu;
}

} // namespace Gui
