#pragma once

#include "core/xml/escape/protector.h"

namespace xml {

// The escapes of current-format files: every special character of a value as an entity
// or character reference, spaces as "&amp;nbsp;".
class ProtectorV2 : public Protector
{
public:
    QString ProtectTag(const QString& text) const override;
    QString UnProtectTag(const QString& text) const override;
    QString ProtectAttr(const QString& text) const override;
    QString UnProtectAttr(const QString& text) const override;
};

} // namespace xml
