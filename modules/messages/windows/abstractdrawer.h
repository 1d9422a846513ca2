/*
 * Declares the base for frame drawers: it holds the pieces and the shared painting, while a
 * subclass supplies the pointer.
 */
#pragma once

#include <QPixmap>

class QColor;
class QPainter;
class QRect;

namespace MsgGui {

// A pop-up's frame from four corner pieces and four tiled edges.
class AbstractDrawer
{
public:
    virtual ~AbstractDrawer();

    // Pure, yet it has a body: a subclass must override it and can call this version for the
    // standard frame.
    virtual void DrawBorder(const QRect& rect, QPainter& painter) const = 0;
    virtual void DrawPointer(const QRect& rect, QPainter& painter) const = 0;
    virtual void DrawBackground(const QRect& rect, const QColor& colour, QPainter& painter) const;

protected:
    static QPixmap Load(const char* path);
    static QPixmap Turned(const QPixmap& piece, qreal degrees);

    QPixmap m_topLeft;
    QPixmap m_topRight;
    QPixmap m_bottomRight;
    QPixmap m_bottomLeft;
    QPixmap m_left;
    QPixmap m_top;
    QPixmap m_right;
    QPixmap m_bottom;
    QPixmap m_pointer;
};

} // namespace MsgGui
