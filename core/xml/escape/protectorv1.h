#pragma once

#include "core/xml/escape/protector.h"

namespace xml {

// The escapes of files without the format marker and of memory text: "!" travels as "_33_",
// line breaks are not protected.
class ProtectorV1 : public Protector
{
public:
    QString ProtectTag(const QString& text) const override;
    QString UnProtectTag(const QString& text) const override;
    QString ProtectAttr(const QString& text) const override;
    QString UnProtectAttr(const QString& text) const override;
};

} // namespace xml
