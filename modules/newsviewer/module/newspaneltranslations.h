#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The built-in texts of the viewer's translation zone, registered at interface creation.
extern const DefaultTranslation kNewsPanelTranslations[];
extern const size_t kNewsPanelTranslationCount;
