#pragma once

#include <QHash>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

// Texts drawn in a rectangle as QPainter::drawText(rect, flags, text) draws them, the same
// pixels, with the layout of each text kept from paint to paint: the labels of the scales and
// the time strip repeat, and laying them out (itemizing, shaping) is the larger part of drawing
// them. A text the cache does not lay out as the painter would (several lines, tabs, mnemonics,
// a transformed or right-to-left painter) is drawn by the painter. Each chart window keeps its
// own cache, which lets its fonts go with the window.
class TextLayoutCache
{
public:
    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);
    void Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);

private:
    struct Key;
    struct Laid;
    friend size_t qHash(const Key& key, size_t seed);

    Laid& Layout(const Key& key, const QFont& font, QPaintDevice* device);

    QHash<Key, std::shared_ptr<Laid>> m_laid;
};
