#pragma once

#include "api/datetimerecords.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class CModule;

namespace Quorvel {

// The executable's date and time formatter as a module reaches it (3207).
class DateTime
{
public:
    DateTime(const CModule& module, void* coreHandle);

    // Empty texts when the core gave no formatters.
    QString toString(int64_t seconds, const QString& pattern, bool utc) const;
    QString toString(const QDateTime& time, const QString& pattern) const;

private:
    coreDateTimeFormatters m_formatters { nullptr, nullptr };
};

} // namespace Quorvel
