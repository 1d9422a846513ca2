#include "net/proxy/cproxysettings.h"

#include "api/mainwindowrecords.h"

#include <cstring>

namespace Communication {

namespace {
// The record's texts are zero-terminated within their fields, or fill them.
std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}
} // namespace

CProxySettings::CProxySettings()
    : m_enabled(false)
{
}

CProxySettings::CProxySettings(const mwiProxyState& state)
    : m_proxy(FieldText(state.host, sizeof state.host).c_str(), static_cast<unsigned>(state.port))
    , m_user(FieldText(state.user, sizeof state.user))
    , m_password(FieldText(state.password, sizeof state.password))
    , m_enabled(state.use != 0)
{
}

CProxySettings::CProxySettings(
    const RemoteAddress& proxy, const std::string& user, const std::string& password, bool enabled)
    : m_proxy(proxy)
    , m_user(user)
    , m_password(password)
    , m_enabled(enabled)
{
}

} // namespace Communication
