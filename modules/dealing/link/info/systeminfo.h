#pragma once

#include <QString>

namespace Utils {

class SystemInfo
{
public:
    // "<system> <machine>, <version>, <release>" from uname, each part only when not empty;
    // "Mac" when uname fails.
    static QString GetOSVersion();
};

} // namespace Utils
