/*
 * Hands text back unchanged, for documents that declare UTF-8 and for memory text.
 */
#pragma once

#include "core/xml/io/encoder.h"

namespace xml {

class EmptyEncoder : public Encoder
{
public:
    QString toUnicode(const QString& text) const override { return text; }
};

} // namespace xml

namespace old {
using EmptyEncoder = xml::EmptyEncoder;
} // namespace old
