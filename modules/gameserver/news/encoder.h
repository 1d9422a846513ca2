#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QTextCodec;

namespace gms {

// Turns news text into the bytes of one client's character set.
class Encoder
{
public:
    explicit Encoder(const std::string& name);

    void setCharset(const std::string& name);
    // Raises BadCodecException "getNewsBody" when the text does not fit the character set.
    QByteArray encodeText(const QString& text) const;

private:
    std::string m_name;
    QTextCodec* m_codec = nullptr;
};

} // namespace gms
