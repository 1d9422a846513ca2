#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The shell's source texts: one row per insertion, in insertion order, UTF-8.
extern const DefaultTranslation kShellTranslations[];
extern const size_t kShellTranslationCount;
