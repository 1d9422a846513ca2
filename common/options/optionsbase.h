#pragma once

// Option flags received as raw bytes: bit j of byte i is the option with key 2^(8i+j). Keys are
// 32-bit, so only the first four bytes have keys; the rest stays in the raw copy.

#include <QByteArray>
#include <cstdint>
#include <map>

namespace options {

class Base
{
public:
    virtual ~Base() = default;

    void Init();
    void SetOptions(const unsigned char* bytes, int length);
    bool GetOption(uint32_t key) const;
    int GetSourceData(unsigned char* buffer, int length) const;

private:
    std::map<uint32_t, bool> m_options;
    QByteArray m_raw;
};

} // namespace options
