#include "net/packet/textfunctions.h"

#include <sstream>

namespace Communication {

std::vector<std::string> Split(const std::string& text, const std::string& separators)
{
    std::vector<std::string> fields;
    std::string::size_type start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        const std::string::size_type end = text.find_first_of(separators, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

std::string Section(
    const std::string& text, const std::string& separator, unsigned long from, unsigned long to)
{
    const std::vector<std::string> fields = Split(text, separator);
    if (fields.empty())
        return std::string();
    if (fields.size() == 1)
        return fields.front();
    std::string result;
    for (unsigned long i = from; i <= to && i < fields.size(); ++i) {
        if (i != from)
            result += separator;
        result += fields[i];
    }
    return result;
}

int ToInt(const std::string& text)
{
    std::istringstream stream(text);
    int value = 0;
    if (!(stream >> value))
        return 0;
    return value;
}

std::string ToString(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace Communication
