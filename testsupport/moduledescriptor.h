#pragma once

// A module's descriptor as a test expects it: version 2.4.2 for core interface 2, every field
// zero-filled behind its text.

#include "api/moduleinfo.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

namespace ZqTest {

// `zoneBytes` cuts the zone where the core keeps it terminated inside its 20-byte field.
inline QByteArray ModuleDescriptor(
    const char* name, const char* description, int32_t build, const char* zone = "", size_t zoneBytes = 20)
{
    MODULE_INFO info;
    std::memset(static_cast<void*>(&info), 0, sizeof info);
    std::strncpy(info.name, name, sizeof info.name - 1);
    std::strncpy(info.description, description, sizeof info.description - 1);
    info.minorVersion = 2;
    info.middleVersion = 4;
    info.majorVersion = 2;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    std::memcpy(
        info.translationZone, zone, std::min({ std::strlen(zone), zoneBytes, sizeof info.translationZone }));
    info.buildNumber = build;
    return QByteArray(reinterpret_cast<const char*>(&info), sizeof info);
}

// The line the fixture shell writes for a loaded module's descriptor.
inline QString DescriptorLine(const QByteArray& descriptor)
{
    return QStringLiteral("descriptor ") + QString::fromLatin1(descriptor.toHex());
}

} // namespace ZqTest
