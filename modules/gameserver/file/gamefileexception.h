#pragma once

#include "net/base/zqvantorexception.h"

namespace FileProcess {

// A game data file that cannot be read or written; the text names the failing step.
class GameFileException : public ZqVantorException
{
public:
    using ZqVantorException::ZqVantorException;
};

} // namespace FileProcess
