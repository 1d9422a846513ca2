#pragma once

#include "gui/widgets/colorpalette.h"

#include <QBoxLayout>
#include <QFont>
#include <QMargins>

class QLabel;
class QWidget;

namespace Gui {

// A label in an opaque text colour (the colour's alpha is ignored) and a font.
QLabel* CreateLabel(const QString& text, ColorPalette colour, const QFont& font, QWidget* parent = nullptr);

// An empty box layout; the callers want no stretch in it, so `stretch` changes nothing.
QBoxLayout* CreateLayout(QBoxLayout::Direction direction, const Qt::Alignment& alignment,
    const QMargins& margins, int spacing, int stretch, QWidget* parent = nullptr);

// A box layout without margins holding first and then second; `stretch` changes nothing.
QBoxLayout* PlaceWidgetsOnLayout(QBoxLayout::Direction direction, int spacing, int stretch, QWidget* first,
    QWidget* second, QWidget* parent = nullptr);

} // namespace Gui
