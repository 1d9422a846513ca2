#pragma once

namespace Communication {

// Random numbers for the address shuffle; replaceable so the shuffler can be tested.
class IpRandomizer
{
public:
    virtual ~IpRandomizer() = default;
    // A number from 0 to n - 1; n is at least 1.
    virtual unsigned Random(unsigned n) const;
};

} // namespace Communication
