#pragma once

#include "net/base/zqvantorexception.h"

namespace Communication {

// Raised by the address walk; the message names the failing operation.
class IpShufflerException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

} // namespace Communication
