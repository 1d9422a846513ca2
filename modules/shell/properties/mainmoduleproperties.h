#pragma once

#include "framework/levels/baseeventpropertyprovider.h"

#include <QString>

struct mwiProxyState;

namespace mainshell {

// The proxy settings and the "remember login" switch, saved in "properties.qvd".
class MainModuleProperties : public levels::BaseEventPropertyProvider
{
    Q_OBJECT
public:
    enum Key {
        ProxyGroup = 5,
        UseProxy = 4,
        ProxyAddress = 5,
        ProxyPort = 6,
        ProxyUser = 7,
        ProxyPassword = 8,
        ProxyTestTime = 9,
    };

    MainModuleProperties();

    // With `decode` the user name and password go out as plain text, else as they are stored.
    // The padding keeps what the caller put there.
    void GetProxyData(mwiProxyState* out, bool decode) const;
    static QString decodeStr(const char* text);
};

} // namespace mainshell
