/*
 * Looks fonts up by code and returns references into the table, valid while it lives.
 */
#include "fonts/manager.h"

namespace font {

Manager::Manager(const Font& fallback)
    : m_fallback(fallback)
{
}

const Font& Manager::GetFont(elementCode code) const
{
    const auto found = m_entries.find(code);
    return found == m_entries.end() ? m_fallback : found->second;
}

void Manager::AddElement(elementCode code, const QString& family, unsigned long size, bool bold)
{
    // emplace leaves an existing entry untouched.
    m_entries.emplace(code, Font(family, size, bold));
}

} // namespace font
