#pragma once

#include <cstdint>

// What the loading indicator in the status bar shows of the job being loaded.
struct reportData
{
    char periodLetter = 0;
    int32_t minutes = 0;
    char16_t name[256] = {};
    int64_t start = 0;
    int64_t end = 0;
    int32_t expected = 0;
    int32_t received = 0;
    int64_t current = 0;
    int32_t pending = 0;
};
