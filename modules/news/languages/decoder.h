#pragma once

#include "modules/news/languages/language_class.h"

#include <QString>

#include <string>

class QTextCodec;

namespace NewsfeedModule {

// Turns the news server's bytes into text with the code page of a news language.
class Decoder
{
public:
    Decoder();
    explicit Decoder(const char* code);

    // An unknown code keeps the language and code page in use.
    void setLanguage(const char* code);
    void setLanguage(const std::string& code);

    // Up to the first NUL byte.
    QString decodeText(const char* bytes) const;
    // Every byte; a NUL reads as the replacement character.
    QString decodeText(const std::string& bytes) const;

    bool hasCodec() const { return m_codec != nullptr; }
    const language_class& language() const { return m_language; }

private:
    QTextCodec* m_codec = nullptr;
    language_class m_language;
};

} // namespace NewsfeedModule
