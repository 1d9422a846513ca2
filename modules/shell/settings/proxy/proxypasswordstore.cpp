#include "modules/shell/settings/proxy/proxypasswordstore.h"

#include "services/login/loginsecrets.h"

namespace settings {

namespace {
// No login starts with a blank, so this entry never meets a login's.
const QString kKey = QStringLiteral(" proxy");

ProxyPasswordStore::Result From(Common::LoginSecrets::Result result)
{
    return ProxyPasswordStore::Result(int(result));
}
} // namespace

ProxyPasswordStore::Result ProxyPasswordStore::Write(const QString& password)
{
    if (password.isEmpty())
        return From(Common::LoginSecrets::Remove(kKey));
    return From(Common::LoginSecrets::Write(kKey, password));
}

ProxyPasswordStore::Result ProxyPasswordStore::Read(QString& password)
{
    return From(Common::LoginSecrets::Read(kKey, password));
}

bool ProxyPasswordStore::IsAvailable()
{
    return Common::LoginSecrets::IsAvailable();
}

} // namespace settings
