#pragma once

#include <cstddef>

// One text of the dealing desk: its key and its English text, UTF-8.
struct DealingText
{
    const char* key;
    const char* text;
};

extern const DealingText kDealingTexts[];
extern const size_t kDealingTextCount;
