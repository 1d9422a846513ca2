#pragma once

// The failures of the game-mode stores; each carries the name of the failing operation.

#include "net/base/zqvantorexception.h"

namespace gms {

class BadFieldException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

class BadInstrumentException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

class BadLanguageException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

class NewsNotFoundException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

class BadCodecException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

// Raised by a news subscriber that refuses an item; the container drops the item quietly.
class BadNewsException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

} // namespace gms
