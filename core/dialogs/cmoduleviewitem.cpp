/*
 * Fills a row with an item's name and version and picks the icon by the item's type.
 */
#include "core/dialogs/cmoduleviewitem.h"

#include "core/config/cconfigitem.h"

#include <cstring>

CModuleViewItem::CModuleViewItem(QTreeWidget* parent, CConfigItem* item)
    : QTreeWidgetItem(parent)
    , m_item(item)
{
    const MODULE_INFO& d = item->descriptor();
    // The name field may be full without a closing zero, so the length is bounded by the array.
    setText(0, QString::fromLocal8Bit(d.name, int(strnlen(d.name, sizeof(d.name)))));
    setText(1, QString::asprintf("%d.%d.%d", d.majorVersion, d.middleVersion, d.minorVersion));
    setIcon(0, QIcon(isSystem() ? QStringLiteral(":/SysModule.png") : QStringLiteral(":/UserModule.png")));
}

bool CModuleViewItem::isSystem() const
{
    const int type = m_item->type();
    // Type 0 counts as the system's too.
    return type == 0 || type == ConfigItemModule || type == ConfigItemData;
}
