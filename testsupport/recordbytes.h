#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace ZqTest {

// A record read from the bytes a test kept of a message: zero past their end, the rest cut off.
template <class T> T Record(const QByteArray& bytes)
{
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof value);
    std::memcpy(static_cast<void*>(&value), bytes.constData(), std::min(sizeof value, size_t(bytes.size())));
    return value;
}

} // namespace ZqTest
