#pragma once

// Login and password for an Orsel account: the password is the first 8 hexadecimal digits of
// MD5(hex(MD5(prefix + login + suffix + LF)) + LF). Prefix and suffix come from the link
// configuration and are never logged.

#include <QByteArray>
#include <QString>

namespace transport {

class CPasswordGenerator
{
public:
    CPasswordGenerator(const QByteArray& prefix, const QByteArray& suffix);

    void setLogin(const char* name, int length);
    // An empty login changes nothing.
    void setLogin(const QString& name);

    const QByteArray& getLogin() const { return m_login; }
    const QByteArray& getPassword() const { return m_password; }

    // 32 lower-case hexadecimal digits of the MD5 of data followed by one line feed.
    static void md5(const char* data, int length, char* out);

private:
    QByteArray m_prefix;
    QByteArray m_suffix;
    QByteArray m_login;
    QByteArray m_password;
};

} // namespace transport
