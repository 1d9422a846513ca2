/*
 * Joins the fields uname gives for the running system into one line of text.
 */
#include "modules/dealing/link/info/systeminfo.h"

#include <sys/utsname.h>

namespace Utils {

QString SystemInfo::GetOSVersion()
{
    utsname name {};
    if (uname(&name) != 0)
        return QStringLiteral("Mac");
    QString text = QString::fromLocal8Bit(name.sysname);
    // Each separator is added with its part, so an empty field leaves no stray space or comma
    // behind.
    if (name.machine[0])
        text += QLatin1Char(' ') + QString::fromLocal8Bit(name.machine);
    if (name.version[0])
        text += QStringLiteral(", ") + QString::fromLocal8Bit(name.version);
    if (name.release[0])
        text += QStringLiteral(", ") + QString::fromLocal8Bit(name.release);
    return text;
}

} // namespace Utils
