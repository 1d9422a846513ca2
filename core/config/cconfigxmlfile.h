#pragma once

#include "framework/xml/cxmlworkdata.h"

#include <QString>
#include <memory>

// One configuration XML file opened on the core's serializer for the length of a scope;
// the serializer writes the file when it is closed, and only when something changed.
class CConfigXmlFile
{
public:
    explicit CConfigXmlFile(const QString& path);
    ~CConfigXmlFile();
    CConfigXmlFile(const CConfigXmlFile&) = delete;
    CConfigXmlFile& operator=(const CConfigXmlFile&) = delete;

    // False when no serializer could be created; a path that does not fit the
    // serializer's record is refused rather than cut to another file's name.
    bool isOpen() const { return m_serializer != nullptr; }
    // The root element of that name; a root of another name is replaced.
    std::unique_ptr<CXMLWorkData> root(const char* name);
    // Stops the serializer now; false when the file had to be written and was not.
    bool close();

private:
    void* m_serializer = nullptr;
};
