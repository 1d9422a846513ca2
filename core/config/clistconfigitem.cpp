#include "core/config/clistconfigitem.h"

CListConfigItem::CListConfigItem(const QString& filePath)
    : m_filePath(filePath)
{
}
