#pragma once

#include <QByteArray>
#include <QString>

namespace Common {

// Rewrites an INI-style file as XML, in place: sections become elements and keys their
// attributes; "transport.cfg" and "gm.cfg" file their addresses and ports under
// First/Second and RealTime/History. A file whose names cannot be XML names is left
// as it is.
void ConvertToXml(const QString& path);
// The same conversion into memory, the file left as it is; false when it cannot be converted.
bool IniToXml(const QString& path, QByteArray& xml);

} // namespace Common
