/*
 * Tests characters against the ranges of XML 1.0 and strips the others from a text. A first scan
 * looks for a unit that needs a closer look, and a copy is built only if there is one.
 */
#include "core/xml/escape/xmltext.h"

namespace xml {

bool XmlText::isValidChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString XmlText::dropInvalid(const QString& text)
{
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isSurrogate(u) || !isValidChar(u))
            break;
    }
    if (i == text.size())
        return text;
    QString out;
    out.reserve(text.size());
    for (i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A full pair encodes U+10000 to U+10FFFF, which is valid throughout, so it needs no test.
        // A lone half matches neither branch and is dropped.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text[i];
            out += text[++i];
        } else if (!QChar::isSurrogate(u) && isValidChar(u)) {
            out += text[i];
        }
    }
    return out;
}

} // namespace xml
