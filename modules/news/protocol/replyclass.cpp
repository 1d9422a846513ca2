/*
 * Sorts a server line by its first characters alone, ignoring case for the words.
 */
#include "modules/news/protocol/replyclass.h"

#include <cctype>

namespace NewsfeedModule {

namespace {
// The prefix must be given in capitals, since only the data is raised: "bad" matches "BAD". A line
// shorter than the prefix is turned down before a byte is read.
bool BeginsWith(const char* data, unsigned long size, const char* prefix, unsigned long length)
{
    if (!data || size < length)
        return false;
    for (unsigned long i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(data[i])) != prefix[i])
            return false;
    }
    return true;
}
} // namespace

bool isOk(const char* data, unsigned long size)
{
    return BeginsWith(data, size, "OK", 2);
}

bool isBad(const char* data, unsigned long size)
{
    return BeginsWith(data, size, "BAD", 3);
}

bool isPoint(const char* data, unsigned long size)
{
    // Only the first byte counts, whatever follows it.
    return data && size > 0 && data[0] == '.';
}

} // namespace NewsfeedModule
