#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The built-in texts of the trade table's translation zone, registered at interface creation.
extern const DefaultTranslation kTradeTableTranslations[];
extern const size_t kTradeTableTranslationCount;
