/*
 * Control elements end here without reaching the base style; other kinds of drawing still do.
 */
#include "gui/views/splitterstyle.h"

#include "gui/styles/basestyle.h"

namespace GuiStyles {

SplitterStyle::SplitterStyle()
    : QProxyStyle(CreateBaseStyle())
{
}

void SplitterStyle::drawControl(ControlElement, const QStyleOption*, QPainter*, const QWidget*) const { }

} // namespace GuiStyles
