#include "modules/gameserver/store/rtfields.h"

#include "modules/gameserver/store/gmsexceptions.h"

namespace gms {

RtFields::RtFields(unsigned bits)
    : m_bits(bits & AllFields)
{
}

RtFields::RtFields(bool a, bool b, bool m, bool l, bool p)
    : m_bits(
        (a ? FieldA : 0u) | (b ? FieldB : 0u) | (m ? FieldM : 0u) | (l ? FieldL : 0u) | (p ? FieldP : 0u))
{
}

RtFields::RtFields(const std::string& text)
{
    loadFromString(text);
}

RtFields::RtFields(const char* text)
{
    loadFromString(text ? std::string(text) : std::string());
}

unsigned RtFields::bitOf(char letter)
{
    switch (letter) {
    case 'A':
        return FieldA;
    case 'B':
        return FieldB;
    case 'M':
        return FieldM;
    case 'L':
        return FieldL;
    case 'P':
        return FieldP;
    default:
        throw BadFieldException("loadFromString@1");
    }
}

void RtFields::addField(char letter)
{
    m_bits |= bitOf(letter);
}

bool RtFields::has_field(char letter) const
{
    return (m_bits & bitOf(letter)) != 0;
}

void RtFields::loadFromString(const std::string& text)
{
    std::string taken;
    for (size_t i = 0; i < text.size() && i < 5; ++i) {
        addField(text[i]);
        taken += text[i];
    }
    m_text = taken;
    if (text.size() > 5)
        throw BadFieldException("loadFromString@2");
}

const std::string& RtFields::text() const
{
    if (m_text.empty())
        createStringValue();
    return m_text;
}

const char* RtFields::toString() const
{
    return text().c_str();
}

std::string::const_iterator RtFields::begin() const
{
    return text().begin();
}

std::string::const_iterator RtFields::end() const
{
    return text().end();
}

void RtFields::createStringValue() const
{
    m_text.clear();
    const struct
    {
        unsigned bit;
        char letter;
    } order[] = { { FieldA, 'A' }, { FieldB, 'B' }, { FieldM, 'M' }, { FieldL, 'L' }, { FieldP, 'P' } };
    for (const auto& field : order) {
        if (m_bits & field.bit)
            m_text += field.letter;
    }
}

} // namespace gms
