#pragma once

#include "net/base/zqvantorexception.h"

namespace Communication {

// Raised by the socket layer; the message names the failing step.
class ZqSocketException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

} // namespace Communication
