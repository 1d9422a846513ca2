/*
 * Keeps one path per icon type and loads its picture on the first GetIcon, which stores it for
 * later calls.
 */
#include "modules/messages/policy/messageiconlist.h"

#include <QGuiApplication>

namespace Msg {

void MessageIconList::AddIcon(const char* path, MessageIconType type)
{
    if (m_icons.count(type))
        return;
    m_icons.emplace(type, Icon { QString::fromUtf8(path), QPixmap() });
}

void MessageIconList::RemoveIcons()
{
    m_icons.clear();
}

QPixmap MessageIconList::GetIcon(MessageIconType type) const
{
    const auto it = m_icons.find(type);
    if (it == m_icons.end())
        return QPixmap();
    // A QPixmap needs a QGuiApplication; without one the answer is null and a later call tries
    // again.
    if (it->second.pixmap.isNull() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        it->second.pixmap = QPixmap(it->second.path);
    return it->second.pixmap;
}

} // namespace Msg
