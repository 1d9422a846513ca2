/*
 * Opens a file through the fake core's serializer messages, keeps the returned handle for the
 * nodes it creates, and stops the serializer on destruction.
 */
#include "testsupport/serializerfile.h"

#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "testsupport/fakecore.h"

#include <cstring>

namespace ZqTest {

SerializerFile::SerializerFile(FakeCore& core, const QString& path)
    : m_core(core)
{
    coreSzCreate record {};
    Common::SetFixedUtf16Text(record.path, path);
    FakeCore::Send(m_core.handle(), CORE_SZ_START, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    // The core answers in the record itself; if this stays null, isOpen() is false and the
    // destructor sends no stop.
    m_serializer = record.serializer;
}

SerializerFile::~SerializerFile()
{
    if (m_serializer)
        FakeCore::Send(m_core.handle(), CORE_SZ_STOP, reinterpret_cast<ZQ_WPARAM>(m_serializer), 0);
}

std::unique_ptr<CXMLWorkData> SerializerFile::node(const char* name) const
{
    return std::make_unique<CXMLWorkData>(m_core.handle(), m_serializer, name, m_core.send());
}

} // namespace ZqTest
