/*
 * Turns names and attribute values into file text and back. Names go through the shared
 * CPrepSystem instance, values through ordered text replacements. The two value methods do not
 * mirror each other step by step, because the XML parser resolves one level of entities between
 * them.
 */
#include "core/xml/escape/protectorv1.h"

#include "core/xml/escape/cprepsystem.h"
#include "core/xml/escape/xmltext.h"

namespace xml {

QString ProtectorV1::ProtectTag(const QString& text) const
{
    return xmlCharCoder::CPrepSystem::instance().safeNameToXML(text);
}

QString ProtectorV1::UnProtectTag(const QString& text) const
{
    return xmlCharCoder::CPrepSystem::instance().valueFromXML(text);
}

QString ProtectorV1::ProtectAttr(const QString& text) const
{
    QString s = XmlText::dropInvalid(text);
    // Spaces go before ampersands, so that a space ends as "&amp;nbsp;". The other steps come
    // after, or the ampersands they add would be escaped again.
    s.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    s.replace(QLatin1Char('!'), QStringLiteral("_33_"));
    return s;
}

QString ProtectorV1::UnProtectAttr(const QString& text) const
{
    QString s = text;
    // The parser has already made "&nbsp;" of "&amp;nbsp;"; the next step turns that into the
    // space.
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("_33_"), QStringLiteral("!"));
    return s;
}

} // namespace xml
