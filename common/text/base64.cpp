/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. The encoder
 * packs a group into a 24-bit number and looks up its 6-bit parts in one alphabet table; the
 * decoder turns characters back into those parts through valueOf and rebuilds the number. Both
 * report failure as -1, and the encoder sets *out only on success.
 */
#include "common/text/base64.h"

#include <cstdint>
#include <cstdlib>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. '=' and the terminating 0 also give -1, which is how the decoder
// notices padding and the end of the text.
int valueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

int base64_encode(const void* data, unsigned long size, char** out)
{
    // The size bound keeps 4 * size from wrapping in the allocation.
    if (!out || (!data && size != 0) || size > (SIZE_MAX - 4) / 4)
        return -1;
    // The division rounds down, so the extra 4 covers a partial last group and the terminator: 1
    // byte gives 5, exactly four characters and the 0.
    char* text = static_cast<char*>(std::malloc(4 * size / 3 + 4));
    if (!text)
        return -1;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned long at = 0;
    int length = 0;
    while (at < size) {
        const unsigned long left = size - at;
        const unsigned int b0 = bytes[at];
        const unsigned int b1 = left > 1 ? bytes[at + 1] : 0;
        const unsigned int b2 = left > 2 ? bytes[at + 2] : 0;
        const unsigned int group = (b0 << 16) | (b1 << 8) | b2;
        text[length++] = kAlphabet[(group >> 18) & 0x3F];
        text[length++] = kAlphabet[(group >> 12) & 0x3F];
        text[length++] = left > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text[length++] = left > 2 ? kAlphabet[group & 0x3F] : '=';
        at += 3;
    }
    text[length] = 0;
    *out = text;
    return length;
}

int base64_decode(const char* text, void* out)
{
    if (!text || !out)
        return -1;
    unsigned char* bytes = static_cast<unsigned char*>(out);
    int written = 0;
    int padding = 0;
    // Each character is read only after the one before it was accepted, so a short group ends
    // at its terminator and nothing past it is read.
    for (const char* group = text; *group && padding == 0; group += 4) {
        const int v0 = valueOf(group[0]);
        // An unknown character at the start of a group ends decoding and keeps the bytes so far;
        // inside a group it is an error.
        if (v0 < 0)
            break;
        const int v1 = valueOf(group[1]);
        if (v1 < 0)
            return -1;
        int v2 = 0;
        if (group[2] == '=') {
            ++padding;
        } else if ((v2 = valueOf(group[2])) < 0) {
            return -1;
        }
        int v3 = 0;
        if (group[3] == '=') {
            ++padding;
        } else if (padding > 0 || (v3 = valueOf(group[3])) < 0) {
            return -1;
        }
        // "TWFu" gives 19, 22, 5 and 46, which join to 0x4D616E, the bytes of "Man".
        const unsigned int bits = (static_cast<unsigned>(v0) << 18) | (static_cast<unsigned>(v1) << 12)
            | (static_cast<unsigned>(v2) << 6) | static_cast<unsigned>(v3);
        const unsigned char decoded[3] = { static_cast<unsigned char>(bits >> 16),
            static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits) };
        for (int i = 0; i < 3 - padding; ++i)
            bytes[written++] = decoded[i];
    }
    return written;
}
