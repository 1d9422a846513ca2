#pragma once

#include "core/api/moduleinfo.h"

#include <QString>

namespace Core {
class CLibrary;
}

// One file of a configuration.
class CConfigItem
{
public:
    CConfigItem(const QString& fileName, const QString& folder);

    QString getFullNameFile() const { return m_folder + QLatin1Char('/') + m_fileName; }
    const QString& fileName() const { return m_fileName; }
    const QString& folder() const { return m_folder; }
    MODULE_INFO& descriptor() { return m_descriptor; }
    // A library the configuration scan already holds open; the loader adopts it.
    Core::CLibrary* library() const { return m_library; }
    void setLibrary(Core::CLibrary* library) { m_library = library; }

private:
    QString m_fileName;
    QString m_folder;
    MODULE_INFO m_descriptor;
    Core::CLibrary* m_library = nullptr;
};
