#pragma once

#include <string>

namespace GameServerModule {

// The login that a local server accepts: the whole line "USER <user> <password>".
struct Credentials
{
    std::string user;
    std::string password;

    std::string loginLine() const { return "USER " + user + ' ' + password; }
};

} // namespace GameServerModule
