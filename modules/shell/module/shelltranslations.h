#pragma once

#include <cstddef>

// The shell's source texts: one row per insertion, in insertion order, UTF-8.
struct ShellTranslation
{
    const char* key;
    const char* text;
};

extern const ShellTranslation kShellTranslations[];
extern const size_t kShellTranslationCount;
