#pragma once

#include <QString>

namespace xml {

// Escape of element names and attribute values between the tree and the file text.
class Protector
{
public:
    virtual ~Protector() = default;
    virtual QString ProtectTag(const QString& text) const = 0;
    virtual QString UnProtectTag(const QString& text) const = 0;
    virtual QString ProtectAttr(const QString& text) const = 0;
    virtual QString UnProtectAttr(const QString& text) const = 0;
};

} // namespace xml
