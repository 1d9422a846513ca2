#pragma once

#include "modules/dealing/protocol/idsvantorexception.h"

// A statement frame that does not belong to the statement being read.
class IdsReportException : public IdsVantorException
{
public:
    using IdsVantorException::IdsVantorException;
};
