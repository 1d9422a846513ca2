/*
 * Builds a table from nominal to drawn family and size, and applies it to a font in place, in
 * either direction. On other platforms than macOS the table stays empty and both directions leave
 * the font as it is.
 */
#include "common/fonts/coperationsystemfontcorrection_p.h"

namespace {
void setFamilyAndSize(QFont& font, const std::pair<QString, int>& to)
{
    QFont copy = font;
    copy.setFamily(to.first);
    copy.setPointSize(to.second);
    font = copy;
}
} // namespace

COperationSystemFontCorrection::COperationSystemFontCorrection(Platform platform)
{
    if (platform != MacOS)
        return;
    struct Row
    {
        const char* family;
        int sizes[8];
    };
    // Drawn point size for the nominal sizes 7 to 14.
    static const Row rows[] = {
        { "Courier New", { 11, 12, 13, 14, 14, 15, 16, 17 } },
        { "Arial", { 10, 11, 12, 14, 15, 16, 17, 18 } },
        { "Tahoma", { 10, 11, 12, 13, 15, 16, 17, 18 } },
    };
    for (const Row& row : rows) {
        const QString family = QString::fromLatin1(row.family);
        // Column 0 is size 7, so Arial 10 is column 3 and is drawn at 14.
        for (int i = 0; i < 8; ++i)
            Insert(QFont(family, 7 + i), QFont(family, row.sizes[i]));
    }
}

COperationSystemFontCorrection::Platform COperationSystemFontCorrection::CurrentPlatform()
{
#ifdef Q_OS_MACOS
    return MacOS;
#else
    return Linux;
#endif
}

void COperationSystemFontCorrection::Insert(const QFont& key, const QFont& value)
{
    m_entries.emplace(Key(key.family(), key.pointSize()), Key(value.family(), value.pointSize()));
}

void COperationSystemFontCorrection::Correct(QFont& font) const
{
    // A font sized in pixels reports a point size of -1.
    if (font.pointSize() <= 0)
        return;
    const auto found = m_entries.find(Key(font.family(), font.pointSize()));
    if (found != m_entries.end())
        setFamilyAndSize(font, found->second);
}

void COperationSystemFontCorrection::InvertCorrect(QFont& font) const
{
    if (font.pointSize() <= 0)
        return;
    const Key probe(font.family(), font.pointSize());
    // Drawn sizes can repeat, so the way back may lose a step: Courier New 10 and 11 are both
    // drawn at 14, and 14 returns to 10, the lower key.
    for (const auto& [key, value] : m_entries) {
        if (value == probe) {
            setFamilyAndSize(font, key);
            return;
        }
    }
}
