#pragma once

#include "modules/messages/windows/abstractdrawer.h"

#include <QPoint>

namespace MsgGui {

// The message pop-up's frame, its separator under the header and its pointer below the frame.
class MessageWidgetDrawer : public AbstractDrawer
{
public:
    MessageWidgetDrawer();

    // Widget coordinates of the pointed object's origin.
    void SetPointerPosition(const QPoint& point) { m_pointerPosition = point; }
    void DrawBorder(const QRect& rect, QPainter& painter) const override;
    void DrawPointer(const QRect& rect, QPainter& painter) const override;
    void DrawHorizontalLine(const QRect& rect, QPainter& painter) const;

private:
    QPoint m_pointerPosition;
    QPixmap m_separator;
};

} // namespace MsgGui
