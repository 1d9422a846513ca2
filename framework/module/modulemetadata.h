#pragma once

#include <cstddef>
#include <cstdint>

// A built-in text of a module's translation zone, handed to the core when the module registers
// its interfaces.
struct DefaultTranslation
{
    const char* key;
    const char* text; // UTF-8
};

// What a module's descriptor says about it. Every module class holds one as
// `static constexpr ModuleMetadata Metadata`; the framework fills the descriptor from it.
struct ModuleMetadata
{
    // When the translation zone reaches the descriptor: with the rest of it, before the core
    // copies it, or at the first initialisation, after.
    enum ZoneTime { ZoneAtLoad, ZoneAtInitialize };

    const char* moduleName;
    const char* name;
    const char* description;
    int32_t majorVersion;
    int32_t middleVersion;
    int32_t minorVersion;
    int32_t buildNumber;
    // Null for none. A name of the field's full width fills it without a terminator.
    const char* translationZone = nullptr;
    ZoneTime zoneTime = ZoneAtLoad;
    // The built-in texts of the zone.
    const DefaultTranslation* translations = nullptr;
    const std::size_t* translationCount = nullptr;
};
