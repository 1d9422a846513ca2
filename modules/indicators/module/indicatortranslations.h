#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The English texts the module registers for every key it uses, in registration order.
extern const DefaultTranslation kIndicatorTranslations[];
extern const size_t kIndicatorTranslationCount;
