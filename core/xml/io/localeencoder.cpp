/*
 * Takes text whose characters stand for single bytes, turns it back into those bytes and decodes
 * them with a codec. Both CreateEncoder functions choose by the same test, so legacy and current
 * files treat a declaration alike.
 */
#include "core/xml/io/localeencoder.h"

#include "core/xml/io/emptyencoder.h"

#include <QTextCodec>

namespace xml {

LocaleEncoder::LocaleEncoder()
    : m_codec(QTextCodec::codecForLocale())
{
}

QString LocaleEncoder::toUnicode(const QString& text) const
{
    if (!m_codec)
        return text;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // U+00E9 becomes the byte 0xE9; a character above U+00FF fits no byte and becomes "?".
        bytes[i] = u > 0xFF ? '?' : char(u);
    }
    return m_codec->toUnicode(bytes);
}

namespace {

bool declaresUtf8(const QString& declaration)
{
    const qsizetype at = declaration.indexOf(QLatin1String("encoding"), 0, Qt::CaseInsensitive);
    // The search goes on 8 characters later, just past the word "encoding". An empty declaration
    // fails the test and so gets the locale's encoder.
    return at >= 0 && declaration.indexOf(QLatin1String("UTF-8"), at + 8, Qt::CaseInsensitive) >= 0;
}

} // namespace

std::shared_ptr<Encoder> CreateEncoder(const QString& declaration)
{
    if (declaresUtf8(declaration))
        return std::make_shared<EmptyEncoder>();
    return std::make_shared<LocaleEncoder>();
}

} // namespace xml

namespace old {

std::unique_ptr<Encoder> CreateEncoder(const QString& declaration)
{
    if (xml::declaresUtf8(declaration))
        return std::make_unique<EmptyEncoder>();
    return std::make_unique<LocaleEncoder>();
}

} // namespace old
