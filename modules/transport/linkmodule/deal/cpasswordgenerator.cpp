#include "modules/transport/linkmodule/deal/cpasswordgenerator.h"

#include <QCryptographicHash>
#include <cstring>

namespace transport {

CPasswordGenerator::CPasswordGenerator(const QByteArray& prefix, const QByteArray& suffix)
    : m_prefix(prefix)
    , m_suffix(suffix)
{
}

void CPasswordGenerator::md5(const char* data, int length, char* out)
{
    if (!out)
        return;
    QByteArray text(data ? data : "", data ? std::max(length, 0) : 0);
    text.append('\n');
    const QByteArray hex = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    std::memcpy(out, hex.constData(), 32);
}

void CPasswordGenerator::setLogin(const char* name, int length)
{
    m_login.clear();
    m_password.clear();
    if (!name || length < 0)
        return;
    const QByteArray buffer = m_prefix + QByteArray(name, length) + m_suffix;
    char first[32];
    md5(buffer.constData(), int(buffer.size()), first);
    char second[32];
    md5(first, 32, second);
    m_password = QByteArray(second, 8);
    m_login = QByteArray(name, int(strnlen(name, size_t(length))));
}

void CPasswordGenerator::setLogin(const QString& name)
{
    if (name.isEmpty())
        return;
    // One byte per character: the caller has already put the login into its 8-bit form.
    const QByteArray bytes = name.toLatin1();
    setLogin(bytes.constData(), int(bytes.size()));
}

} // namespace transport
