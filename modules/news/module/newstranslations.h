#pragma once

#include <cstddef>

// A built-in text of the news module's translation zone, registered at interface creation.
struct NewsTranslation
{
    const char* key;
    const char* text; // UTF-8
};

extern const NewsTranslation kNewsTranslations[];
extern const size_t kNewsTranslationCount;

// The built-in text of a key; null for a key outside the table.
const char* NewsTranslationText(const char* key);
