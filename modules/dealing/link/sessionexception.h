#pragma once

#include "modules/dealing/protocol/idsvantorexception.h"

// Raised when a frame cannot be queued on a dealing link.
class SessionException : public IdsVantorException
{
public:
    using IdsVantorException::IdsVantorException;
};
