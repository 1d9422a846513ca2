/*
 * Answers QPainter::boundingRect from one table shared by all callers, so a text measured once is
 * not laid out again while it stays in the table. Bounds builds a key from the painter's font, the
 * device's resolution, the layout direction and its own arguments, and measures only when no equal
 * key is found. The table is a function static used without a lock, so calls must not overlap from
 * several threads.
 */
#include "modules/chart/painting/textboundscache.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTransform>

namespace {
// Reaching this count empties the whole table instead of dropping one entry, so no order of use
// has to be tracked.
constexpr int kMostEntries = 2048;

// The font's own properties, not the font: a font kept past the application would be let go
// after its engines.
struct FontSignature
{
    QStringList families;
    QString styleName;
    // QFont reports -1 for the unit a font was not sized in, so both sizes are kept and a 12 point
    // font never matches a 12 pixel one.
    qreal pointSize;
    int pixelSize;
    int weight;
    int style;
    int stretch;
    int styleHint;
    int styleStrategy;
    int hinting;
    int capitalization;
    qreal letterSpacing;
    int letterSpacingType;
    qreal wordSpacing;
    // Five yes-or-no properties, a bit each: an underlined font with kerning gives 1 | 8 = 9.
    int decorations;

    explicit FontSignature(const QFont& font)
        : families(font.families())
        , styleName(font.styleName())
        , pointSize(font.pointSizeF())
        , pixelSize(font.pixelSize())
        , weight(font.weight())
        , style(int(font.style()))
        , stretch(font.stretch())
        , styleHint(int(font.styleHint()))
        , styleStrategy(int(font.styleStrategy()))
        , hinting(int(font.hintingPreference()))
        , capitalization(int(font.capitalization()))
        , letterSpacing(font.letterSpacing())
        , letterSpacingType(int(font.letterSpacingType()))
        , wordSpacing(font.wordSpacing())
        , decorations(int(font.underline()) | int(font.overline()) << 1 | int(font.strikeOut()) << 2
              | int(font.kerning()) << 3 | int(font.fixedPitch()) << 4)
    {
    }

    bool operator==(const FontSignature& other) const
    {
        // Numbers go first, so fonts of different size or weight part before a string is compared.
        // A property added to the struct belongs here too, or fonts differing only in it would
        // share bounds.
        return pointSize == other.pointSize && pixelSize == other.pixelSize && weight == other.weight
            && style == other.style && stretch == other.stretch && styleHint == other.styleHint
            && styleStrategy == other.styleStrategy && hinting == other.hinting
            && capitalization == other.capitalization && letterSpacing == other.letterSpacing
            && letterSpacingType == other.letterSpacingType && wordSpacing == other.wordSpacing
            && decorations == other.decorations && styleName == other.styleName && families == other.families;
    }
};

struct BoundsKey
{
    FontSignature font;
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
    // Only part of the font is hashed: fonts that differ in letter spacing alone collide and
    // operator== separates them. Whatever is hashed must also be compared, or equal keys could
    // hash apart.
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
    BoundsKey key { FontSignature(painter.font()), device->logicalDpiX(), device->logicalDpiY(),
        int(painter.layoutDirection()), flags, rect, text };
    static QHash<BoundsKey, QRect> bounds;
    const auto found = bounds.constFind(key);
    if (found != bounds.constEnd())
        return *found;
    // Done after the lookup, so a hit never costs the table its entries.
    if (bounds.size() >= kMostEntries)
        bounds.clear();
    const QRect measured = painter.boundingRect(rect, flags, text);
    bounds.insert(std::move(key), measured);
    return measured;
}
