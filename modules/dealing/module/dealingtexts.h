#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The texts of the dealing desk: their keys and English texts, UTF-8.
extern const DefaultTranslation kDealingTexts[];
extern const size_t kDealingTextCount;
