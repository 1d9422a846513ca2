#pragma once

// How the news client classifies a line of the news server. A handed line carries its NUL
// suffix, so the byte counts include it.

#include "net/packet/buffer.h"

namespace NewsfeedModule {

bool isOk(const char* data, unsigned long size);
bool isBad(const char* data, unsigned long size);
bool isPoint(const char* data, unsigned long size);

inline bool isOk(const Communication::Buffer& line)
{
    return isOk(line.GetData(), line.GetSize());
}
inline bool isBad(const Communication::Buffer& line)
{
    return isBad(line.GetData(), line.GetSize());
}
inline bool isPoint(const Communication::Buffer& line)
{
    return isPoint(line.GetData(), line.GetSize());
}

} // namespace NewsfeedModule
