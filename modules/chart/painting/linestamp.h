#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

// Grid and tick lines drawn once into a transparent strip and then copied: the raster engine
// strokes a dotted pen as a path of dashes, which costs far more than copying the strip. The
// copy gives the same pixels wherever the strip can: an opaque solid-coloured pen, a line along
// a row or a column with both ends inside the device, no antialiasing and a raster device
// shifted by whole pixels at most; any other line is drawn as it stands.
class LineStamp
{
public:
    // Paints what painter.drawLine(from, to) with the painter's pen would.
    void DrawLine(QPainter& painter, const QPoint& from, const QPoint& to);

private:
    struct Entry
    {
        QPen pen;
        QPoint span;
        QPoint origin;
        QImage image;
    };
    static bool CanStamp(const QPainter& painter, const QPoint& from, const QPoint& to);
    // The smallest rectangle holding every pixel that is not transparent; empty for none.
    static QRect Covered(const QImage& image);
    const Entry& Find(const QPen& pen, const QPoint& span);

    // The most recent first; a frame uses a handful of pens and lengths.
    std::vector<Entry> m_entries;
};
