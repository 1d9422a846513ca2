#pragma once

#include "api/moduleinfo.h"

#include <QString>

#include <functional>

class CTranslator;

namespace Core {

// What the language list needs of the core that owns it.
struct LocalizationHost
{
    // Receives the texts of the language files.
    CTranslator* translator = nullptr;
    // Appends a language file to the current configuration as an item of its own kind.
    std::function<void(const QString& folder, const QString& fileName, const MODULE_INFO& info)> addToConfig;
    // The owner of a translation zone among the loaded modules (the core for its own zone),
    // null for none; asked when the question comes, since files are read before modules load.
    std::function<const void*(const QString& zone)> ownerOfZone;
};

} // namespace Core
