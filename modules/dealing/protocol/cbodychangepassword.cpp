/*
 * Joins two passwords with a carriage return and scrambles them; each refusal returns before the
 * length is set, so IsValid() stays false.
 */
#include "modules/dealing/protocol/cbodychangepassword.h"

#include "modules/dealing/core/scrambler.h"

#include <cstring>
#include <string>

CBodyChangePassword::CBodyChangePassword(const char* current, const char* newPassword)
{
    // A carriage return inside either password would blur where the first one ends.
    if (!current || !newPassword || std::strchr(current, '\r') || std::strchr(newPassword, '\r'))
        return;
    const std::string text = std::string(current) + '\r' + newPassword;
    if (text.size() > RecordSize - 1)
        return;
    IdsModule::Encrypt(text.data(), text.size(), reinterpret_cast<char*>(m_record));
    m_textLength = int(text.size());
}
