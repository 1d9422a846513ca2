#pragma once

// The platform's font correction table; private to the font classes, shown here for their tests.

#include <QFont>
#include <QString>

#include <map>
#include <utility>

// Maps a font that settings name by (family, point size) to the point size drawn on this
// platform. Mac OS X draws the three families smaller than the designers saw them; Linux draws
// them at their nominal size, so its table is empty.
class COperationSystemFontCorrection
{
public:
    enum Platform { MacOS, Linux };

    explicit COperationSystemFontCorrection(Platform platform);
    static Platform CurrentPlatform();

    // The first entry of a key stays.
    void Insert(const QFont& key, const QFont& value);
    bool IsEmpty() const { return m_entries.empty(); }

    // Key to value; a font sized in pixels or without an entry is left as it is. The font keeps
    // every other attribute.
    void Correct(QFont& font) const;
    // Value to key: the first entry in key order whose value is the font's family and size.
    void InvertCorrect(QFont& font) const;

private:
    using Key = std::pair<QString, int>;
    std::map<Key, Key> m_entries;
};
