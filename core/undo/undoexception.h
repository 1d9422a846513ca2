#pragma once

#include "common/exceptions/coreexception.h"

// A failure of the undo list, mostly memory exhaustion while a memo is stored.
class UndoException : public CoreException
{
public:
    using CoreException::CoreException;
};
