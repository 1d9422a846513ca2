#include "net/qtsocket/sbcopy.h"

#include <cstring>

namespace Communication {

char* SBcopyStrToBuf(char* buffer, int size, const char* text)
{
    if (!buffer || !text || size <= 0)
        return buffer;
    std::strncpy(buffer, text, static_cast<size_t>(size));
    buffer[size - 1] = 0;
    return buffer;
}

char* SBcopyFromQStr(const QString& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return nullptr;
    buffer[0] = 0;
    if (!text.isEmpty())
        SBcopyStrToBuf(buffer, size, text.toLatin1().constData());
    return buffer;
}

} // namespace Communication
