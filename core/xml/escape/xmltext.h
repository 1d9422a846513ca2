#pragma once

#include <QString>

namespace xml {

// Characters that no XML 1.0 text can hold, even as a reference.
class XmlText
{
public:
    static bool isValidChar(char32_t c);
    // The text without control characters other than tab, CR and LF, without lone
    // surrogates and without U+FFFE and U+FFFF.
    static QString dropInvalid(const QString& text);
};

} // namespace xml
