#pragma once

// Base64 of RFC 4648 without line breaks.

// The text goes into a new malloc block that the caller frees; its length, or -1.
int base64_encode(const void* data, unsigned long size, char** out);
// Writes at most 3 bytes per group of four characters into out, which holds 3 * (length / 4)
// bytes; the number of bytes written, or -1 for malformed input.
int base64_decode(const char* text, void* out);
