/*
 * Seeds the proxy settings with their defaults and packs them into a fixed-size record for
 * callers. Texts live in the property container as QString and leave it as local 8-bit bytes. The
 * user name and password are held there as Base64, which decodeStr undoes when GetProxyData is
 * asked for plain text.
 */
#include "modules/shell/properties/mainmoduleproperties.h"

#include "api/mainwindowrecords.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace mainshell {

namespace {
// At most 254 bytes and a terminator in a 255-byte (or wider) field.
template <size_t N> void CopyText(char (&field)[N], const QByteArray& text)
{
    // Clearing first supplies the terminator and removes the rest of a longer earlier text: of a
    // 300-byte text 254 bytes are copied and byte 254 stays zero.
    std::memset(field, 0, 255);
    std::memcpy(field, text.constData(), std::min<size_t>(size_t(text.size()), 254));
}
} // namespace

MainModuleProperties::MainModuleProperties()
{
    // Each value is stored before it is announced, so whatever the announcement sets off finds it
    // in the container.
    levels::PropertyContainer& properties = GetProperties();
    properties.SetProperty<bool>(ProxyGroup, UseProxy, false);
    OnPropertyChanged(ProxyGroup, UseProxy);
    properties.SetProperty<QString>(ProxyGroup, ProxyAddress, QString());
    OnPropertyChanged(ProxyGroup, ProxyAddress);
    properties.SetProperty<int>(ProxyGroup, ProxyPort, 3128);
    OnPropertyChanged(ProxyGroup, ProxyPort);
    properties.SetProperty<QString>(ProxyGroup, ProxyUser, QString());
    OnPropertyChanged(ProxyGroup, ProxyUser);
    properties.SetProperty<QString>(ProxyGroup, ProxyPassword, QString());
    OnPropertyChanged(ProxyGroup, ProxyPassword);
    properties.SetProperty<int>(ProxyGroup, ProxyTestTime, 10);
    OnPropertyChanged(ProxyGroup, ProxyTestTime);
    properties.SetProperty<bool>(0, 2, true);
    OnPropertyChanged(0, 2);
}

void MainModuleProperties::GetProxyData(mwiProxyState* out, bool decode) const
{
    if (!out)
        return;
    const levels::PropertyContainer& properties = GetProperties();
    out->use = properties.GetProperty<bool>(ProxyGroup, UseProxy, false) ? 1 : 0;
    CopyText(out->host, properties.GetProperty<QString>(ProxyGroup, ProxyAddress, QString()).toLocal8Bit());
    // The fallbacks here repeat the constructor's defaults, so a changed default has to change in
    // both places.
    out->port = properties.GetProperty<int>(ProxyGroup, ProxyPort, 3128);
    QByteArray user = properties.GetProperty<QString>(ProxyGroup, ProxyUser, QString()).toLocal8Bit();
    QByteArray password = properties.GetProperty<QString>(ProxyGroup, ProxyPassword, QString()).toLocal8Bit();
    if (decode) {
        user = decodeStr(user.constData()).toLocal8Bit();
        password = decodeStr(password.constData()).toLocal8Bit();
    }
    CopyText(out->user, user);
    CopyText(out->password, password);
}

QString MainModuleProperties::decodeStr(const char* text)
{
    if (!text)
        return QString();
    // The decoded bytes fill at most a 1,024-byte buffer, read up to its first zero.
    QByteArray decoded = QByteArray::fromBase64(QByteArray(text)).left(1023);
    // Text after a zero byte is dropped: the bytes 'a', 'b', 0, 'c' come out as "ab".
    const int end = decoded.indexOf('\0');
    if (end >= 0)
        decoded.truncate(end);
    return QString::fromLocal8Bit(decoded);
}

} // namespace mainshell
