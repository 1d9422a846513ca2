#include "modules/news/languages/decoder.h"

#include "modules/news/languages/languagenotfoundexception.h"
#include "modules/news/languages/languages.h"

#include <QTextCodec>

namespace NewsfeedModule {

Decoder::Decoder()
{
    setLanguage(Languages::ENG);
}

Decoder::Decoder(const char* code)
{
    setLanguage(code);
}

void Decoder::setLanguage(const char* code)
{
    try {
        m_language = Languages::all.findByCode(code);
    } catch (const LanguageNotFoundException&) {
        return;
    }
    const char* name = "utf8";
    if (m_language.usesEncoding(Languages::WIN_1251))
        name = "CP1251";
    else if (m_language.usesEncoding(Languages::WIN_1252))
        name = "windows-1252";
    m_codec = QTextCodec::codecForName(name);
}

void Decoder::setLanguage(const std::string& code)
{
    setLanguage(code.c_str());
}

QString Decoder::decodeText(const char* bytes) const
{
    return bytes ? decodeText(std::string(bytes)) : QString();
}

QString Decoder::decodeText(const std::string& bytes) const
{
    if (!m_codec)
        return QString();
    QString text = m_codec->toUnicode(bytes.data(), int(bytes.size()));
    // The Windows code pages leave a few bytes out; they read as the replacement character,
    // not as control characters, and so does a NUL.
    const bool windows = !m_language.usesEncoding(Languages::UTF_8);
    for (QChar& c : text) {
        if (c.unicode() == 0 || (windows && c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace NewsfeedModule
