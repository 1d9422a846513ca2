#pragma once

#include <stdexcept>
#include <string>

// A calculation or persistence failure of an indicator, with its message.
class IndicatorsException : public std::runtime_error
{
public:
    explicit IndicatorsException(const std::string& text)
        : std::runtime_error(text)
    {
    }
};
