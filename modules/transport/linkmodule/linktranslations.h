#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The texts of the link module's translation zone, registered at interface creation.
extern const DefaultTranslation kLinkTranslations[];
extern const size_t kLinkTranslationCount;
