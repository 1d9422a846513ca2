/*
 * Picks a Qt codec by character set name and tests each text against it before converting, so
 * characters that do not fit raise an exception instead of becoming replacement characters.
 */
#include "modules/gameserver/news/encoder.h"

#include "modules/gameserver/store/gmsexceptions.h"

#include <QTextCodec>

namespace gms {

Encoder::Encoder(const std::string& name)
{
    setCharset(name);
}

void Encoder::setCharset(const std::string& name)
{
    m_name = name;
    m_codec = QTextCodec::codecForName(name == "win-1251" ? "CP1251" : "utf8");
}

QByteArray Encoder::encodeText(const QString& text) const
{
    if (!m_codec || !m_codec->canEncode(text))
        throw BadCodecException("getNewsBody");
    return m_codec->fromUnicode(text);
}

} // namespace gms
