#include "core/config/cconfigitem.h"

#include <cstring>

CConfigItem::CConfigItem(const QString& fileName, const QString& folder)
    : m_fileName(fileName)
    , m_folder(folder)
{
    std::memset(&m_descriptor, 0, sizeof(m_descriptor));
}
