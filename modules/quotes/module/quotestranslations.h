#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The built-in texts of the table's translation zone, registered at interface creation.
extern const DefaultTranslation kQuotesTranslations[];
extern const size_t kQuotesTranslationCount;
