/*
 * Stores family, size and weight as given, without checking them.
 */
#include "fonts/font.h"

namespace font {

Font::Font(const QString& family, unsigned long size, bool bold)
    : m_family(family)
    , m_size(size)
    , m_bold(bold)
{
}

} // namespace font
