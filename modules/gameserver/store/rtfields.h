#pragma once

#include <string>

namespace gms {

// A set of quote field letters: A, B, M, L and P.
class RtFields
{
public:
    enum Bits : unsigned { FieldA = 1, FieldB = 2, FieldM = 4, FieldL = 8, FieldP = 16, AllFields = 31 };

    RtFields() = default;
    explicit RtFields(unsigned bits);
    RtFields(bool a, bool b, bool m, bool l, bool p);
    explicit RtFields(const std::string& text);
    explicit RtFields(const char* text);

    void addField(char letter);
    bool has_field(char letter) const;
    void loadFromString(const std::string& text);

    // The text the set was built from, or the letters in the order A, B, M, L, P.
    const char* toString() const;
    std::string::const_iterator begin() const;
    std::string::const_iterator end() const;
    void createStringValue() const;

    unsigned bits() const { return m_bits; }
    bool empty() const { return m_bits == 0; }

    // Raises BadFieldException "loadFromString@1" for a letter that is no field.
    static unsigned bitOf(char letter);

private:
    const std::string& text() const;

    unsigned m_bits = 0;
    mutable std::string m_text;
};

} // namespace gms
