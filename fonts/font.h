#pragma once

#include <QString>

namespace font {

// One entry of a font table: family, pixel size and weight.
class Font
{
public:
    Font(const QString& family, unsigned long size, bool bold);
    Font(const Font&) = default;
    virtual ~Font() = default;

    QString GetFamily() const { return m_family; }
    unsigned long GetSize() const { return m_size; }
    bool IsBold() const { return m_bold; }

private:
    QString m_family;
    unsigned long m_size;
    bool m_bold;
};

} // namespace font
