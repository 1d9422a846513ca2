#include "gui/painters/imagebuttonpainter.h"

#include <QPainter>

namespace GuiStyles {

ImageButtonPainter::ImageButtonPainter(const QList<QPixmap>& images)
    : m_images(images)
{
}

void ImageButtonPainter::SetBackground(
    QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const
{
    if (state < 0 || state >= m_images.size())
        return;
    const QPixmap& image = m_images.at(state);
    if (image.isNull() || rect.width() <= 0 || rect.height() <= 0)
        return;
    painter->save();
    if (disabled)
        painter->setOpacity(0.5);
    painter->drawTiledPixmap(QRect(0, 0, rect.width(), rect.height()), image);
    painter->restore();
}

} // namespace GuiStyles
