#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The built-in texts of the news module's translation zone, registered at interface creation.
extern const DefaultTranslation kNewsTranslations[];
extern const size_t kNewsTranslationCount;

// The built-in text of a key; null for a key outside the table.
const char* NewsTranslationText(const char* key);
