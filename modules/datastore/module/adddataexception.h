#pragma once

#include "modules/datastore/module/datastoreexception.h"

// A write that could not be queued.
class AddDataException : public DataStoreException
{
public:
    using DataStoreException::DataStoreException;
};
