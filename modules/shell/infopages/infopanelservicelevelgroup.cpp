/*
 * Draws a label whose background stretches with its text: two end pictures at their own width and
 * a tiled middle between them. SetTitle fixes the width that paintEvent later divides among the
 * three parts.
 */
#include "modules/shell/infopages/infopanelservicelevelgroup.h"

#include "gui/models/getfontfromfontmodel.h"

#include <QLayout>
#include <QPainter>

namespace Gui {

InfoPanelServiceLevelGroup::InfoPanelServiceLevelGroup(
    const QString& title, const QColor& colour, int height, QWidget* parent)
    : QLabel(parent)
{
    // The font is set before SetTitle, which measures the text with it.
    setFont(Common::GetFontFromFontModel(Model::FontModel::FontMainServiceLevelGroupPanelLabel));
    QPalette p = palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        p.setColor(group, QPalette::WindowText, colour);
    setPalette(p);
    setFixedHeight(height);
    SetTitle(title);
}

void InfoPanelServiceLevelGroup::SetTitle(const QString& title)
{
    setText(title);
    // The text is centred, so the extra 14 leaves 7 pixels on each side: a text of 60 gives a
    // width of 74.
    setFixedWidth(fontMetrics().horizontalAdvance(title) + 14);
    // The header places the panel at once, not on the next layout pass.
    if (QWidget* holder = parentWidget(); holder && holder->layout())
        holder->layout()->activate();
}

void InfoPanelServiceLevelGroup::SetBackground(
    const QString& left, const QString& middle, const QString& right)
{
    m_left = QPixmap(left);
    m_middle = QPixmap(middle);
    m_right = QPixmap(right);
}

void InfoPanelServiceLevelGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // If one picture is not set or fails to load, none is drawn and the text stands alone.
    if (!m_left.isNull() && !m_middle.isNull() && !m_right.isNull()) {
        painter.drawPixmap(0, 0, m_left);
        painter.drawPixmap(width() - m_right.width(), 0, m_right);
        const int from = m_left.width();
        const int to = width() - m_right.width();
        // With a width of 74 and ends of 6 each, the middle covers 62 pixels; when the ends meet
        // or overlap there is nothing to tile.
        if (to > from)
            painter.drawTiledPixmap(QRect(from, 0, to - from, height()), m_middle);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace Gui
