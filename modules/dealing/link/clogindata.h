#pragma once

#include <QString>

#include <cstdint>

// The login of a session: name, password, the user id and each link's protocol version from
// the login answers.
class CLoginData
{
public:
    void Clear() { *this = CLoginData(); }

    QString login;
    QString password;
    int32_t userId = 0;
    uint16_t dataProtocolVersion = 0;
    uint16_t dealerProtocolVersion = 0;
};
