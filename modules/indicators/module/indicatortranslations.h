#pragma once

#include <cstddef>

// The English texts the module registers for every key it uses, in registration order.
struct IndicatorTranslation
{
    const char* key;
    const char* text;
};

extern const IndicatorTranslation kIndicatorTranslations[];
extern const size_t kIndicatorTranslationCount;
