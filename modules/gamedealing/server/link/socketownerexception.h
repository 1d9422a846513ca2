#pragma once

#include "modules/gamedealing/engine/servdealingexception.h"

// A reply addressed to an owner that is neither a dealer nor a data link.
class SocketOwnerException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};
