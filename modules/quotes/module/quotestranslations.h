#pragma once

#include <cstddef>

// A built-in text of the table's translation zone, registered at interface creation.
struct QuotesTranslation
{
    const char* key;
    const char* text; // UTF-8
};

extern const QuotesTranslation kQuotesTranslations[];
extern const size_t kQuotesTranslationCount;
