/*
 * Joins bytes pairwise, low byte first, so 41 00 gives 'A'; the unsigned char casts keep bytes
 * from 80 up from sign-extending.
 */
#include "modules/dealing/statements/data/reportutf16.h"

namespace Report {

QString ReadUtf16(const char* bytes, int size)
{
    QString out;
    for (int i = 0; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(static_cast<unsigned char>(bytes[i]))
            | char16_t(static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == 0)
            break;
        out.append(QChar(unit));
    }
    return out;
}

} // namespace Report
