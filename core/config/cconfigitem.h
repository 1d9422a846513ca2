#pragma once

#include "api/configrecords.h"
#include "api/moduleinfo.h"

#include <QString>

#include <memory>

class CXMLWorkData;

namespace Core {
class CLibrary;
}

// One file of a configuration: where it lies, its digest, the module's descriptor and,
// for a library the module scan left loaded, that library.
class CConfigItem
{
public:
    CConfigItem();
    CConfigItem(const QString& folder, const QString& fileName, int type, const MODULE_INFO& descriptor,
        std::shared_ptr<Core::CLibrary> library);
    CConfigItem(const CConfigItem&) = default;
    CConfigItem& operator=(const CConfigItem&) = default;

    // Reads one "ConfigItem" node; a file name that would leave its folder raises a text error.
    void ReadFromXML(CXMLWorkData* node);
    // Appends one "ConfigItem" node for a module item; other items are never written.
    void SaveToXML(CXMLWorkData* parent) const;

    QString getFullNameFile() const { return m_folder + QLatin1Char('/') + m_fileName; }
    const QString& fileName() const { return m_fileName; }
    const QString& folder() const { return m_folder; }
    void setPath(const QString& folder) { m_folder = folder; }
    int type() const { return m_type; }
    MODULE_INFO& descriptor() { return m_descriptor; }
    const MODULE_INFO& descriptor() const { return m_descriptor; }
    void setDescriptor(const MODULE_INFO& descriptor);
    void clearVersion();
    // Shared with the item's copies and the module loader; the last of them frees it.
    const std::shared_ptr<Core::CLibrary>& library() const { return m_library; }
    void setLibrary(std::shared_ptr<Core::CLibrary> library) { m_library = std::move(library); }

    bool existModule() const;
    bool isExecutableFile() const;
    bool isMyName(const QString& name) const;
    bool isMyDesc(const char* name) const;
    bool isMyDescAndVersion(const MODULE_INFO& descriptor) const;
    bool isVersionCorrect() const;
    // The digest of the file the item named when the hash was last recomputed, read from that
    // file when first asked for: a start that never asks reads none of its modules twice.
    const QString& GetHash() const;
    void RecomputeHash();

    void fillInfoData(coreNameModuleConfig& record) const;

private:
    QString m_fileName;
    QString m_folder;
    QString m_hashSource;
    mutable QString m_hash;
    mutable bool m_hashPending = false;
    MODULE_INFO m_descriptor;
    std::shared_ptr<Core::CLibrary> m_library;
    int m_type = 0;
};
