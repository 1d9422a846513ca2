/*
 * Builds the login body in its fixed record: marker, language code, then "login password"
 * scrambled in one piece. The text length is stored last, so a refused pair leaves IsValid() false
 * and GetLenBody() 0.
 */
#include "modules/dealing/protocol/cbodylogin.h"

#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/typelanguage.h"

#include <cstring>
#include <vector>

CBodyLogin::CBodyLogin(const char* login, const char* password)
{
    if (!login || !password || std::strchr(login, ' ') || std::strchr(password, '\r'))
        return;
    // Login "bob" with password "xyz" gives 3 + 1 + 3 = 7, so the frame carries 9 bytes.
    const size_t length = std::strlen(login) + 1 + std::strlen(password);
    if (length > TextSize - 1)
        return;
    std::vector<char> text(length + 1);
    std::memcpy(text.data(), login, std::strlen(login));
    text[std::strlen(login)] = ' ';
    std::memcpy(text.data() + std::strlen(login) + 1, password, std::strlen(password));
    m_record[0] = Marker;
    m_record[1] = uint8_t(GetTypeLanguage());
    IdsModule::Encrypt(text.data(), length, reinterpret_cast<char*>(m_record + 2));
    m_textLength = int(length);
}
