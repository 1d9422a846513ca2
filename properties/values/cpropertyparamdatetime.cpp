/*
 * Exchanges a page item's time with callers as a QDateTime, while the block holds 32-bit seconds
 * since 1970 in UTC. Both directions throw if there is no block.
 */
#include "properties/values/cpropertyparamdatetime.h"

#include "properties/values/propertyexception.h"

CPropertyParamDateTime::CPropertyParamDateTime(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindDateTime, "Error in CPropertyParamDateTime")
{
}

CPropertyParamDateTime::CPropertyParamDateTime(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindDateTime, sizeof(PROPERTY_DATETIME_VALUE),
        "Error in CPropertyParamDateTime", "Error memo in CPropertyParamDateTime")
{
}

#include <QDateTime>

#include <limits>

QVariant CPropertyParamDateTime::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_DATETIME_VALUE>();
    if (!b)
        throw PropertyException("CPropertyParamDouble error in CPropertyParamDateTime");
    return QVariant(QDateTime::fromSecsSinceEpoch(b->seconds, Qt::UTC));
}

void CPropertyParamDateTime::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_DATETIME_VALUE>();
    if (!b || value.typeId() != QMetaType::QDateTime)
        throw PropertyException("CPropertyParamDouble error in CPropertyParamDateTime");
    const QDateTime time = value.toDateTime();
    // Times before 1970 are stored as negative seconds, so they keep their real value.
    const qint64 seconds = time.isValid() ? time.toSecsSinceEpoch() : 0;
    // Validity is tested again because an invalid time was given 0 seconds, which is also a real
    // value, the start of 1970. The range check keeps the cast below from wrapping: the last time
    // that fits is 2038-01-19 03:14:07 UTC.
    if (!time.isValid() || seconds < std::numeric_limits<int32_t>::min()
        || seconds > std::numeric_limits<int32_t>::max())
        throw PropertyException("CPropertyParamDouble error in SetProperty");
    b->seconds = int32_t(seconds);
}
