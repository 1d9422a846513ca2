#include "modules/chart/painting/linestamp.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t kEntries = 8;
// Wider pens are rare on a grid and their caps would need a wider strip.
constexpr double kWidestPen = 8;
constexpr int kBandRows = 90;
} // namespace

bool LineStamp::CanStamp(const QPainter& painter, const QPoint& from, const QPoint& to)
{
    if (from.x() != to.x() && from.y() != to.y())
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice())
        return false;
    // A widget painted into its window's backing store is shifted by whole pixels.
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx())
        || transform.dy() != std::trunc(transform.dy()))
        return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0)
        return false;
    const QPen& pen = painter.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255
        || pen.widthF() > kWidestPen)
        return false;
    // The engine starts the pattern where a line enters the device, so a line with an end
    // outside it is drawn as it stands.
    const QPaintDevice* device = engine->paintDevice();
    const QRect bounds(0, 0, device->width(), device->height());
    return bounds.contains(transform.map(from)) && bounds.contains(transform.map(to));
}

QRect LineStamp::Covered(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

const LineStamp::Entry& LineStamp::Find(const QPen& pen, const QPoint& span)
{
    const auto hit = std::find_if(
        m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.span == span && e.pen == pen; });
    if (hit != m_entries.end()) {
        std::rotate(m_entries.begin(), hit, hit + 1);
        return m_entries.front();
    }
    if (m_entries.size() >= kEntries)
        m_entries.pop_back();
    Entry entry;
    entry.pen = pen;
    entry.span = span;
    // Room for the caps of the widest pen.
    const int margin = int(std::ceil(pen.widthF())) + 2;
    entry.origin = QPoint(margin - std::min(span.x(), 0), margin - std::min(span.y(), 0));
    entry.image = QImage(std::abs(span.x()) + 2 * margin + 1, std::abs(span.y()) + 2 * margin + 1,
        QImage::Format_ARGB32_Premultiplied);
    entry.image.fill(Qt::transparent);
    {
        QPainter stamp(&entry.image);
        stamp.setPen(pen);
        stamp.drawLine(entry.origin, entry.origin + span);
    }
    // Only the pixels the line covers: a transparent pixel leaves the device as it is, and a
    // narrow strip is copied for less.
    const QRect covered = Covered(entry.image);
    entry.image = covered.isEmpty() ? QImage() : entry.image.copy(covered);
    entry.origin -= covered.topLeft();
    m_entries.insert(m_entries.begin(), std::move(entry));
    return m_entries.front();
}

void LineStamp::DrawLine(QPainter& painter, const QPoint& from, const QPoint& to)
{
    if (!CanStamp(painter, from, to)) {
        painter.drawLine(from, to);
        return;
    }
    const Entry& entry = Find(painter.pen(), to - from);
    if (entry.image.isNull())
        return;
    // The raster engine hands a copy of many rows to its worker threads, whatever its width: a
    // column's strip is copied in bands short enough to stay on this thread.
    const QPoint at = from - entry.origin;
    const int height = entry.image.height();
    if (height <= kBandRows) {
        painter.drawImage(at, entry.image);
        return;
    }
    for (int top = 0; top < height; top += kBandRows)
        painter.drawImage(QPoint(at.x(), at.y() + top), entry.image,
            QRect(0, top, entry.image.width(), std::min(kBandRows, height - top)));
}
