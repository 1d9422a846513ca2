/*
 * Escapes names through the shared CPrepSystem instance and values through a fixed chain of
 * replacements. Entities and character references are resolved by the XML parser before
 * UnProtectAttr sees a value, so what chiefly remains for it is the "&nbsp;" of a doubly escaped
 * space.
 */
#include "core/xml/escape/protectorv2.h"

#include "core/xml/escape/cprepsystem.h"
#include "core/xml/escape/xmltext.h"

namespace xml {

QString ProtectorV2::ProtectTag(const QString& text) const
{
    return xmlCharCoder::CPrepSystem::instance().safeNameToXML(text);
}

QString ProtectorV2::UnProtectTag(const QString& text) const
{
    return xmlCharCoder::CPrepSystem::instance().valueFromXML(text);
}

QString ProtectorV2::ProtectAttr(const QString& text) const
{
    QString s = XmlText::dropInvalid(text);
    s.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    // The order matters: "a <" becomes "a&nbsp;<", then "a&amp;nbsp;<", then "a&amp;nbsp;&lt;".
    // Had the ampersand step come last, it would also break up the "&lt;".
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    s.replace(QLatin1Char('!'), QStringLiteral("&#33;"));
    // A parser hands a literal line break in a value on as a space; a character reference keeps
    // it.
    s.replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
    s.replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
    // A parser turns a literal tab in a value into a space.
    s.replace(QLatin1Char('\t'), QStringLiteral("&#9;"));
    return s;
}

QString ProtectorV2::UnProtectAttr(const QString& text) const
{
    QString s = text;
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&#33;"), QStringLiteral("!"));
    s.replace(QStringLiteral("&#13;"), QStringLiteral("\r"));
    s.replace(QStringLiteral("&#10;"), QStringLiteral("\n"));
    return s;
}

} // namespace xml
