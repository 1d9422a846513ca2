/*
 * Builds labels and box layouts for widgets. A given parent owns the result, and a layout is also
 * installed on it; without one the caller must place or delete the result.
 */
#include "gui/widgets/layoutfunctions.h"

#include <QLabel>

namespace Gui {

QLabel* CreateLabel(const QString& text, ColorPalette colour, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    // 0x80112233 becomes 0xFF112233.
    const QColor opaque(QRgb(colour & 0x00FFFFFFu) | 0xFF000000u);
    // Setting all colour groups keeps the text the same colour when the label is disabled.
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(opaque));
    label->setPalette(palette);
    label->setFont(font);
    return label;
}

QBoxLayout* CreateLayout(QBoxLayout::Direction direction, const Qt::Alignment& alignment,
    const QMargins& margins, int spacing, int, QWidget* parent)
{
    auto* layout = new QBoxLayout(direction, parent);
    layout->setAlignment(alignment);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

QBoxLayout* PlaceWidgetsOnLayout(
    QBoxLayout::Direction direction, int spacing, int, QWidget* first, QWidget* second, QWidget* parent)
{
    auto* layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // The order of these calls is the order along the layout's direction.
    layout->addWidget(first);
    layout->addWidget(second);
    return layout;
}

} // namespace Gui
