#pragma once

#include <cstdint>

// A version read from a "Version" value such as "2.4.1", in the order of the text.
struct FileVersions
{
    int32_t major;
    int32_t middle;
    int32_t minor;
};

// Splits text at full stops (empty pieces skipped) and converts the first three pieces
// into the numbers in order; numbers without a piece keep their value.
void GetVersionFromCharStr(const char* text, FileVersions& versions);
