/*
 * Assembles the whole body once in the constructor; the getters then only return it.
 */
#include "modules/dealing/protocol/cgmstatistics.h"

#include <QtEndian>

CGMStatistics::CGMStatistics(
    OperId operation, unsigned char language, const QString& osName, const QString& login)
{
    // Both cuts keep the length in one byte, terminator included: 254 + 1 = 255 for the name, 126
    // * 2 + 2 = 254 for the login.
    const QByteArray os = osName.toLocal8Bit().left(254);
    const QString user = login.left(126);
    m_osLength = int(os.size()) + 1;
    const int loginLength = int(user.size()) * 2 + 2;
    m_body = QByteArray(HeaderSize, 0);
    qToLittleEndian<qint32>(operation, m_body.data());
    m_body[4] = char(language);
    m_body[5] = char(m_osLength);
    m_body[6] = char(loginLength);
    m_body += os;
    m_body += char(0);
    for (const QChar c : user) {
        m_body += char(c.unicode() & 0xFF);
        m_body += char(c.unicode() >> 8);
    }
    m_body += QByteArray(2, 0);
}
