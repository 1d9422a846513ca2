#pragma once

#include <QString>

#include <memory>

namespace xml {

// Re-decodes parsed text that was written in the machine's local 8-bit encoding.
class Encoder
{
public:
    virtual ~Encoder() = default;
    virtual QString toUnicode(const QString& text) const = 0;
};

// The encoder for an XML declaration: none for UTF-8, the locale's otherwise.
std::shared_ptr<Encoder> CreateEncoder(const QString& declaration);

} // namespace xml

namespace old {

using Encoder = xml::Encoder;

std::unique_ptr<Encoder> CreateEncoder(const QString& declaration);

} // namespace old
