#include "core/config/cconfigxmlfile.h"

#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "core/xml/ccorexml.h"
#include "core/xml/serialize.h"

#include <cstring>

namespace {
// The accessor reaches the serializer as a module does, without the rest of the switch.
int sendToSerializer(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return CCoreXml::ReceiveMessage(message, p1, p2);
}
} // namespace

CConfigXmlFile::CConfigXmlFile(const QString& path)
{
    coreSzCreate record;
    std::memset(&record, 0, sizeof(record));
    if (path.isEmpty() || path.size() >= int(sizeof(record.path) / sizeof(record.path[0])))
        return;
    Common::SetFixedUtf16Text(static_cast<void*>(record.path), sizeof record.path / sizeof(char16_t), path,
        Common::FixedOverflow::Cut);
    CCoreXml::startSZ(&record, 0);
    m_serializer = record.serializer;
}

CConfigXmlFile::~CConfigXmlFile()
{
    close();
}

bool CConfigXmlFile::close()
{
    if (!m_serializer)
        return false;
    const int answer = CCoreXml::stopSZ(static_cast<xml::Serialize*>(m_serializer));
    m_serializer = nullptr;
    return answer == 0;
}

std::unique_ptr<CXMLWorkData> CConfigXmlFile::root(const char* name)
{
    if (!m_serializer)
        return nullptr;
    return std::make_unique<CXMLWorkData>(nullptr, m_serializer, name, &sendToSerializer);
}
