/*
 * Draws one stretched image over a strip of fixed width, whose height the surrounding layout sets;
 * drawPixmap scales the image to the full rectangle.
 */
#include "modules/dealing/frontend/positions/positionseparatorwidget.h"

#include <QPainter>

namespace Gui {

PositionSeparatorWidget::PositionSeparatorWidget(QWidget* parent)
    : QWidget(parent)
    , m_background(QStringLiteral(":/HTerminalSplitterBackground.png"))
{
    setFixedWidth(7);
}

void PositionSeparatorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_background);
}

} // namespace Gui
