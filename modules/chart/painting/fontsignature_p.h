/*
 * Turns a QFont into a plain value that can serve as a hash key. The constructor copies the
 * properties out, equality compares them all, and qHash mixes a subset.
 */
#pragma once

// The key part the text caches of the chart's painting share: a font by its own properties.

#include <QFont>
#include <QString>
#include <QStringList>

namespace ChartText {

// The font's own properties, not the font: a font kept past the application would be let go
// after its engines.
struct FontSignature
{
    QStringList families;
    QString styleName;
    // QFont reports -1 for the size that was not set, so a font sized in points and one sized in
    // pixels stay different keys.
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
    int decorations;

    // The five yes-or-no properties are packed one bit each into decorations: underline with
    // kerning gives 1 | 8 = 9.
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

    // A new field must be added here as well as in the constructor, or fonts differing only in it
    // would share a cache entry.
    bool operator==(const FontSignature& other) const
    {
        return pointSize == other.pointSize && pixelSize == other.pixelSize && weight == other.weight
            && style == other.style && stretch == other.stretch && styleHint == other.styleHint
            && styleStrategy == other.styleStrategy && hinting == other.hinting
            && capitalization == other.capitalization && letterSpacing == other.letterSpacing
            && letterSpacingType == other.letterSpacingType && wordSpacing == other.wordSpacing
            && decorations == other.decorations && styleName == other.styleName && families == other.families;
    }
};

// Each hashed field is also compared, so equal keys hash alike. Fonts differing only in stretch
// collide, and equality separates them.
inline size_t qHash(const FontSignature& font, size_t seed = 0)
{
    return qHashMulti(seed, font.families, font.pointSize, font.pixelSize, font.weight, font.styleName);
}

} // namespace ChartText
