#pragma once

#include "gui/painters/buttonpainter.h"

#include <QList>
#include <QPixmap>

namespace GuiStyles {

// A background of three pieces per state: left and right ends and a tiled middle.
class RowImagesButtonPainter : public ButtonPainter
{
public:
    RowImagesButtonPainter(
        const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right);

    void SetBackground(
        QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const override;

private:
    QList<QPixmap> m_left;
    QList<QPixmap> m_middle;
    QList<QPixmap> m_right;
};

} // namespace GuiStyles
