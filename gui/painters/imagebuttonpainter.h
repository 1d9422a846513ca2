#pragma once

#include "gui/painters/buttonpainter.h"

#include <QList>
#include <QPixmap>

namespace GuiStyles {

// A background of one whole image per state, tiled over the button.
class ImageButtonPainter : public ButtonPainter
{
public:
    explicit ImageButtonPainter(const QList<QPixmap>& images);

    void SetBackground(
        QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const override;

private:
    QList<QPixmap> m_images;
};

} // namespace GuiStyles
