#include "modules/dealing/protocol/ctext.h"

#include <algorithm>

CText::CText(const QString& text)
{
    const size_t units = std::min<size_t>(size_t(text.size()), 0x7fff);
    resize(2 + units * 2);
    (*this)[0] = char((units * 2) & 0xff);
    (*this)[1] = char((units * 2) >> 8);
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = text.at(qsizetype(i)).unicode();
        (*this)[2 + 2 * i] = char(unit & 0xff);
        (*this)[3 + 2 * i] = char(unit >> 8);
    }
}
