#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// Texts drawn in a rectangle as QPainter::drawText(rect, flags, text) draws them, the same
// pixels, with the layout of each text kept from paint to paint: a chart's scale labels and a
// table's names repeat, and laying them out (itemizing, shaping) is the larger part of drawing
// them. A text the cache does not lay out as the painter would (several lines, tabs, mnemonics,
// a transformed or right-to-left painter) is drawn by the painter. Each window or table delegate
// keeps its own cache, which lets its fonts go with it (a font kept past the application would be
// let go after its engines).
class TextLayoutCache
{
public:
    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);
    void Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // As QPainter::drawText(baseline, text) draws it.
    void Draw(QPainter& painter, const QPoint& baseline, const QString& text);
    // As the painter's font metrics' horizontalAdvance(text) gives it.
    int Advance(QPainter& painter, const QString& text);
    // As QPainter::boundingRect(rect, flags, text) gives it.
    QRect Bounds(QPainter& painter, const QRect& rect, int flags, const QString& text);

    // The resolution of the device a paint draws on, read once for the paint: a widget looks
    // its screen up at every question.
    class PaintScope
    {
    public:
        PaintScope(TextLayoutCache& cache, const QPainter& painter);
        ~PaintScope();
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        TextLayoutCache& m_cache;
    };

private:
    struct Laid;
    // The layouts of one font at one resolution, by text.
    struct FontLayouts
    {
        QFont font;
        int dpiX;
        int dpiY;
        QHash<QString, std::shared_ptr<Laid>> texts;
    };

    // The layout of a text the cache lays out as the painter would; null for any other.
    Laid* Plain(QPainter& painter, int flags, const QString& text);
    static void DrawRuns(QPainter& painter, const Laid& laid, const QPointF& origin);
    FontLayouts& Fonts(const QFont& font, int dpiX, int dpiY);
    Laid& Layout(const QString& text, const QFont& font, int dpiX, int dpiY, QPaintDevice* device);

    // A paint asks for a few fonts in turn: each is found by comparison, the last one first,
    // without hashing the font at every text.
    std::vector<std::unique_ptr<FontLayouts>> m_fonts;
    FontLayouts* m_lastFonts = nullptr;
    int m_layouts = 0;
    const QPaintDevice* m_scopeDevice = nullptr;
    int m_scopeDpiX = 0;
    int m_scopeDpiY = 0;
};
