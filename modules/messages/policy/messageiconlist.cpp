#include "modules/messages/policy/messageiconlist.h"

namespace Msg {

void MessageIconList::AddIcon(const char* path, MessageIconType type)
{
    if (m_icons.count(type))
        return;
    m_icons.emplace(type, QPixmap(QString::fromUtf8(path)));
}

void MessageIconList::RemoveIcons()
{
    m_icons.clear();
}

QPixmap MessageIconList::GetIcon(MessageIconType type) const
{
    const auto it = m_icons.find(type);
    return it == m_icons.end() ? QPixmap() : it->second;
}

} // namespace Msg
