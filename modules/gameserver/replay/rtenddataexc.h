#pragma once

#include <stdexcept>

namespace gms {

// The replay has given out its last time object.
class RtEndDataExc : public std::runtime_error
{
public:
    RtEndDataExc()
        : std::runtime_error("End Data")
    {
    }
};

} // namespace gms
