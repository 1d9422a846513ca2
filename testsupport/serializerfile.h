#pragma once

#include "framework/xml/cxmlworkdata.h"

#include <QString>

#include <memory>

namespace ZqTest {

class FakeCore;

// A file of the core's serializer, open while the object lives; closing it writes what was
// written. Its nodes speak through the fake core, as a module's nodes do.
class SerializerFile
{
public:
    SerializerFile(FakeCore& core, const QString& path);
    ~SerializerFile();
    SerializerFile(const SerializerFile&) = delete;
    SerializerFile& operator=(const SerializerFile&) = delete;

    bool isOpen() const { return m_serializer != nullptr; }
    void* serializer() const { return m_serializer; }
    std::unique_ptr<CXMLWorkData> node(const char* name) const;

private:
    FakeCore& m_core;
    void* m_serializer = nullptr;
};

} // namespace ZqTest
