/*
 * Paints the picture for a state at the right edge, scaled to the height with its proportions
 * kept. The state is the index into the list, so the pictures must follow the order of
 * StatesButton.
 */
#include "gui/styles/quotestablecomboboxstylepainter.h"

#include <QPainter>

namespace GuiStyles {

QuotesTableComboBoxStylePainter::QuotesTableComboBoxStylePainter(const QList<QPixmap>& images)
    : m_images(images)
{
}

void QuotesTableComboBoxStylePainter::SetBackground(
    QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const
{
    // A state without a picture draws nothing rather than reading past the list.
    if (state < 0 || state >= m_images.size() || m_images.at(state).isNull() || rect.height() <= 1)
        return;
    // One row stays free at the top: a height of 25 gives a picture 24 high, drawn from row 1.
    const QPixmap scaled = m_images.at(state).scaledToHeight(rect.height() - 1, Qt::SmoothTransformation);
    painter->save();
    if (disabled)
        painter->setOpacity(0.5);
    painter->drawPixmap(rect.width() - scaled.width(), 1, scaled);
    painter->restore();
}

} // namespace GuiStyles
