#pragma once

#include <QString>

namespace Report {

// Little-endian UTF-16 from `size` bytes, ending at the first NUL character (an odd last byte is
// dropped).
QString ReadUtf16(const char* bytes, int size);

} // namespace Report
