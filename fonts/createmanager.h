#pragma once

#include "fonts/manager.h"

#include <QString>

#include <memory>

namespace font {

// The font table of the calling module for the core's current user-interface language; a
// module calls it once, after it has its link to the core.
std::shared_ptr<Manager> CreateManager();
// The platform's table for a language name: Chinese for exactly "Chinese (Simplified)".
std::shared_ptr<Manager> CreateManager(const QString& language);

} // namespace font
