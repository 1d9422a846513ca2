#pragma once

#include <QString>

#include <vector>

// A counted UTF-16 text: its byte count (16-bit little-endian), then its code units.
class CText : public std::vector<char>
{
public:
    // A text longer than 32,767 units is cut there, so that its count stays right.
    explicit CText(const QString& text);
};
