#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The bounds QPainter::boundingRect gives a text, kept per font, device resolution, direction, rectangle,
// flags and text: the labels of the scales repeat from paint to paint, and their layout is the
// larger part of drawing them.
class TextBoundsCache
{
public:
    static QRect Bounds(QPainter& painter, const QRect& rect, int flags, const QString& text);
};
