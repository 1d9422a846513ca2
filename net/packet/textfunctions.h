#pragma once

#include <QString>
#include <string>
#include <vector>

namespace Communication {

// Fields of the text; every character of the separators ends a field, runs count as one.
std::vector<std::string> Split(const std::string& text, const std::string& separators);
// Fields from..to (inclusive, stopping at the last) joined with the separator text.
std::string Section(
    const std::string& text, const std::string& separator, unsigned long from, unsigned long to);
// The decimal integer at the start of the text; 0 when there is none.
int ToInt(const std::string& text);
// The text in the local 8-bit encoding.
std::string ToString(const QString& text);

} // namespace Communication
