/*
 * Holds one version number in an atomic, so that one thread may compare it while another replaces
 * it through inicData.
 */
#pragma once

#include <atomic>
#include <cstdint>

// A protocol version "major.minor" as major × 65536 + minor.
class version
{
public:
    explicit version(const char* text);
    void inicData(const char* text);
    bool operator>=(const char* text) const;
    int32_t value() const { return m_value.load(); }

private:
    static bool parse(const char* text, int32_t& value);

    std::atomic<int32_t> m_value { 0 };
};
