#include "net/address/iprandomizer.h"

#include <mutex>
#include <random>

namespace Communication {

unsigned IpRandomizer::Random(unsigned n) const
{
    // One generator per process, seeded once from the system's random source, so that the
    // terminals spread over a server's addresses.
    static std::mutex lock;
    static std::mt19937 generator { std::random_device {}() };
    if (n <= 1)
        return 0;
    std::lock_guard<std::mutex> guard(lock);
    return std::uniform_int_distribution<unsigned>(0, n - 1)(generator);
}

} // namespace Communication
