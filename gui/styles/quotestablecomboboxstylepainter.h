#pragma once

#include "gui/painters/buttonpainter.h"

#include <QList>
#include <QPixmap>

namespace GuiStyles {

// The arrow picture of the quotes table's instrument chooser, against the right edge.
class QuotesTableComboBoxStylePainter : public ButtonPainter
{
public:
    explicit QuotesTableComboBoxStylePainter(const QList<QPixmap>& images);

    void SetBackground(
        QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const override;

private:
    QList<QPixmap> m_images;
};

} // namespace GuiStyles
