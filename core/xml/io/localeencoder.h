#pragma once

#include "core/xml/io/encoder.h"

class QTextCodec;

namespace xml {

// Narrows the text to Latin-1 bytes and decodes them with the codec of the locale at
// the moment of creation.
class LocaleEncoder : public Encoder
{
public:
    LocaleEncoder();
    explicit LocaleEncoder(QTextCodec* codec)
        : m_codec(codec)
    {
    }
    QString toUnicode(const QString& text) const override;

private:
    QTextCodec* m_codec;
};

} // namespace xml

namespace old {
using LocaleEncoder = xml::LocaleEncoder;
} // namespace old
