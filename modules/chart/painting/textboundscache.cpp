#include "modules/chart/painting/textboundscache.h"

#include "modules/chart/painting/fontsignature_p.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTransform>

namespace {
constexpr int kMostEntries = 2048;

struct BoundsKey
{
    ChartText::FontSignature font;
    int dpiX;
    int dpiY;
    int direction;
    int flags;
    QRect rect;
    QString text;

    bool operator==(const BoundsKey& other) const
    {
        return dpiX == other.dpiX && dpiY == other.dpiY && direction == other.direction
            && flags == other.flags && rect == other.rect && text == other.text && font == other.font;
    }
};

size_t qHash(const BoundsKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font.families, key.font.pointSize, key.font.pixelSize,
        key.font.weight, key.dpiX, key.dpiY, key.direction, key.flags, key.rect.x(), key.rect.y(),
        key.rect.width(), key.rect.height());
}
} // namespace

QRect TextBoundsCache::Bounds(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    const QPaintDevice* device = painter.device();
    // A scaled or turned painter lays text out for its transform: measured each time.
    if (!device || painter.worldTransform().type() > QTransform::TxTranslate)
        return painter.boundingRect(rect, flags, text);
    BoundsKey key { ChartText::FontSignature(painter.font()), device->logicalDpiX(), device->logicalDpiY(),
        int(painter.layoutDirection()), flags, rect, text };
    static QHash<BoundsKey, QRect> bounds;
    const auto found = bounds.constFind(key);
    if (found != bounds.constEnd())
        return *found;
    if (bounds.size() >= kMostEntries)
        bounds.clear();
    const QRect measured = painter.boundingRect(rect, flags, text);
    bounds.insert(std::move(key), measured);
    return measured;
}
