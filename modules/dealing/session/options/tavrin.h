#pragma once

#include <QByteArray>

namespace options {

// The options this client announces in its initialisation request: every key of the first
// two bytes but 128 and 16384.
class Tavrin
{
public:
    static QByteArray GetSourceByte() { return QByteArray("\x7F\xBF", 2); }
};

} // namespace options
