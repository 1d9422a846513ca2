#pragma once

#include "common/exceptions/coreexception.h"

// A buffer of the cipher object could not be had.
class DesException : public CoreException
{
public:
    explicit DesException(const std::string& text);
};
