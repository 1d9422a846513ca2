#pragma once

#include "common/crypto/des.h"

#include <QString>
#include <boost/shared_array.hpp>

namespace des_code {

// Frames a byte string into whole blocks with a trailer {1, length} (32-bit little-endian
// each) in its last 8 bytes and enciphers it under an 8-byte key.
class CDesEncode
{
public:
    // Keyed with 8 zero bytes until SetKey gives the real key.
    CDesEncode();

    void SetKey(const char* key);
    static int getRealLenData(int n);

    void Encode(const unsigned char* data, int& length, boost::shared_array<unsigned char>& out);
    void Encode(const QString& text, int& length, boost::shared_array<unsigned char>& out);
    // Input that Encode did not make (a length below 8 or not whole blocks, a trailer longer than
    // the data) gives length 0 and an empty, terminated buffer.
    void Decode(unsigned char* data, int& length, boost::shared_array<unsigned char>& out);
    void Decode(unsigned char* data, int length, QString& text);

private:
    des_ctx m_ctx;
    unsigned char m_key[8];
};

} // namespace des_code
