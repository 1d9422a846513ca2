#include "gui/painters/textlayoutcache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <QTransform>

namespace {
constexpr int kMostLayouts = 1024;
constexpr int kMostFonts = 64;
// Wider than any text of one line: the line is never broken.
constexpr qreal kUnbrokenWidth = 0x01000000;
constexpr int kLayoutAlignments
    = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;

// Where a text of this size starts inside the rectangle for the alignment flags.
QPointF AlignedOffset(const QRectF& rect, int flags, qreal width, qreal height)
{
    qreal x = 0;
    qreal y = 0;
    if (flags & Qt::AlignBottom)
        y = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - height) / 2;
    if (flags & Qt::AlignRight)
        x = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        x = (rect.width() - width) / 2;
    return QPointF(x, y);
}
} // namespace

// One text laid out on one line, with the measures its placement in a rectangle needs.
struct TextLayoutCache::Laid
{
    QTextLayout layout;
    // The line's glyphs placed from the layout's origin: drawn as they are, without walking the
    // layout's items again at every paint.
    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal height = 0;
    qreal advance = 0;
};

TextLayoutCache::TextLayoutCache() = default;
TextLayoutCache::~TextLayoutCache() = default;

TextLayoutCache::FontLayouts& TextLayoutCache::Fonts(const QFont& font, int dpiX, int dpiY)
{
    const auto matches = [&](const FontLayouts& fonts) {
        return fonts.dpiX == dpiX && fonts.dpiY == dpiY && fonts.font == font;
    };
    if (m_lastFonts && matches(*m_lastFonts))
        return *m_lastFonts;
    for (const std::unique_ptr<FontLayouts>& fonts : m_fonts) {
        if (matches(*fonts)) {
            m_lastFonts = fonts.get();
            return *fonts;
        }
    }
    if (int(m_fonts.size()) >= kMostFonts) {
        m_fonts.clear();
        m_layouts = 0;
    }
    m_fonts.push_back(std::make_unique<FontLayouts>(FontLayouts { font, dpiX, dpiY, {} }));
    m_lastFonts = m_fonts.back().get();
    return *m_lastFonts;
}

TextLayoutCache::Laid& TextLayoutCache::Layout(
    const QString& text, const QFont& font, int dpiX, int dpiY, QPaintDevice* device)
{
    FontLayouts* fonts = &Fonts(font, dpiX, dpiY);
    const auto found = fonts->texts.constFind(text);
    if (found != fonts->texts.constEnd())
        return **found;
    if (m_layouts >= kMostLayouts) {
        // Past the bound every layout goes; the fonts stay.
        for (const std::unique_ptr<FontLayouts>& other : m_fonts)
            other->texts.clear();
        m_layouts = 0;
    }
    auto laid = std::make_shared<Laid>();
    const QFont deviceFont(font, device);
    laid->layout.setText(text);
    laid->layout.setFont(deviceFont);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    // One line below a leading that the first line does not take, as the painter sets it.
    const QFontMetricsF metrics(deviceFont);
    laid->layout.beginLayout();
    QTextLine line = laid->layout.createLine();
    line.setLineWidth(kUnbrokenWidth);
    line.setPosition(QPointF(0, 0));
    // The painter places the line by its height as laid out, not rounded up to a pixel as
    // QTextLine::height() gives it: a font of a fractional height would sit half a pixel off.
    laid->height = line.ascent() + line.descent();
    laid->width = line.naturalTextWidth();
    laid->advance = line.horizontalAdvance();
    laid->layout.endLayout();
    laid->runs = laid->layout.lineAt(0).glyphRuns();
    Laid& kept = *laid;
    fonts->texts.insert(text, std::move(laid));
    ++m_layouts;
    return kept;
}

TextLayoutCache::PaintScope::PaintScope(TextLayoutCache& cache, const QPainter& painter)
    : m_cache(cache)
{
    if (const QPaintDevice* device = painter.device()) {
        m_cache.m_scopeDevice = device;
        m_cache.m_scopeDpiX = device->logicalDpiX();
        m_cache.m_scopeDpiY = device->logicalDpiY();
    }
}

TextLayoutCache::PaintScope::~PaintScope()
{
    m_cache.m_scopeDevice = nullptr;
}

void TextLayoutCache::DrawRuns(QPainter& painter, const Laid& laid, const QPointF& origin)
{
    // Other engines (a printer's, a picture's) are handed the text itself, as the painter hands
    // it to them.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) {
        laid.layout.lineAt(0).draw(&painter, origin);
        return;
    }
    for (const QGlyphRun& run : laid.runs)
        painter.drawGlyphRun(origin, run);
}

TextLayoutCache::Laid* TextLayoutCache::Plain(QPainter& painter, int flags, const QString& text)
{
    QPaintDevice* device = painter.device();
    // A painter left to the text's own direction lays a left-to-right text out as a left-to-right
    // painter does.
    const bool leftToRight = painter.layoutDirection() == Qt::LeftToRight
        || (painter.layoutDirection() == Qt::LayoutDirectionAuto && !text.isRightToLeft());
    const bool plain = device && (flags & ~kLayoutAlignments) == 0 && leftToRight
        && painter.worldTransform().type() <= QTransform::TxTranslate && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\t')) && !text.contains(QChar::LineSeparator) && !text.isEmpty();
    if (!plain)
        return nullptr;
    const bool scoped = device == m_scopeDevice;
    return &Layout(text, painter.font(), scoped ? m_scopeDpiX : device->logicalDpiX(),
        scoped ? m_scopeDpiY : device->logicalDpiY(), device);
}

void TextLayoutCache::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    // The painter takes a whole-pixel rectangle as the same rectangle in real numbers.
    Draw(painter, QRectF(rect), flags, text);
}

void TextLayoutCache::Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    Laid* laid = Plain(painter, flags, text);
    if (!laid) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QPointF offset = AlignedOffset(rect, flags, laid->advance, laid->height);
    // A text larger than its rectangle is cut at it, as the painter cuts it.
    const bool cut = laid->width > rect.width() || laid->height > rect.height();
    if (cut) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    DrawRuns(painter, *laid, rect.topLeft() + offset);
    if (cut)
        painter.restore();
}

void TextLayoutCache::Draw(QPainter& painter, const QPoint& baseline, const QString& text)
{
    Laid* laid = Plain(painter, 0, text);
    if (!laid) {
        painter.drawText(baseline, text);
        return;
    }
    DrawRuns(painter, *laid, QPointF(baseline.x(), baseline.y() - laid->layout.lineAt(0).ascent()));
}

int TextLayoutCache::Advance(QPainter& painter, const QString& text)
{
    Laid* laid = Plain(painter, 0, text);
    return laid ? qRound(laid->advance) : painter.fontMetrics().horizontalAdvance(text);
}

QRect TextLayoutCache::Bounds(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    Laid* laid = Plain(painter, flags, text);
    if (!laid)
        return painter.boundingRect(rect, flags, text);
    const QPointF offset = AlignedOffset(QRectF(rect), flags, laid->width, laid->height);
    return QRectF(QPointF(rect.topLeft()) + offset, QSizeF(laid->width, laid->height)).toAlignedRect();
}
