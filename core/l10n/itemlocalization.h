#pragma once

#include "common/ini/fileversions.h"
#include "core/l10n/localizationhost.h"

#include <QString>

namespace Core {

// One language file: its path, the zone it fills and its version.
class ItemLocalization
{
public:
    explicit ItemLocalization(const QString& path);

    const QString& GetFullPath() const { return m_path; }
    const QString& GetZone() const { return m_zone; }
    void GetZone(char* buffer, int size) const;
    void GetVersions(FileVersions& versions) const { versions = m_versions; }
    bool IsMyHandle(const void* module, const LocalizationHost& host) const;
    bool IsIdenticalZone(const QString& zone) const { return m_zone == zone; }
    // Inserts every text of the file's "Translate" section under its zone.
    void AddToTranslate(const LocalizationHost& host) const;

private:
    void ReadZone();

    QString m_path;
    QString m_zone;
    FileVersions m_versions { 0, 0, 0 };
};

} // namespace Core
