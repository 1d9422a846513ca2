#pragma once

#include <QString>
#include <boost/shared_array.hpp>

// An owned UTF-16 copy of a text; copies share the data.
class RawUnicodeStr
{
public:
    RawUnicodeStr();
    RawUnicodeStr(const QString& text);
    RawUnicodeStr& operator=(const QString& text);

    const boost::shared_array<char16_t>& data() const { return m_data; }
    // Twice the number of code units, the terminator not counted.
    int byteLength() const { return m_byteLength; }

private:
    void assign(const QString& text);

    boost::shared_array<char16_t> m_data;
    int m_byteLength;
};
