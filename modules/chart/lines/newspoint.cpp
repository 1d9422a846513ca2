/*
 * Reads the title records of one news point straight from its raw bytes, which it neither copies
 * nor owns, so the buffer must outlive the reader.
 */
#include "modules/chart/lines/newspoint.h"

#include <algorithm>
#include <cstring>

NewsPoint::NewsPoint(const void* point, int pointSize)
{
    // The count stays 0 here, so Title gives null for every index and the readers give 0 or an
    // empty string.
    if (!point || pointSize < 0 || size_t(pointSize) < kPointSize)
        return;
    m_point = static_cast<const unsigned char*>(point);
    int32_t count = 0;
    std::memcpy(&count, m_point + offsetof(NewsfeedModule::CNewsDataPoint, count), sizeof count);
    // A claimed count of -3 becomes 0, and one above kMaxTitles is cut to it.
    m_count = std::clamp(int(count), 0, kMaxTitles);
}

const unsigned char* NewsPoint::Title(int k) const
{
    return k >= 0 && k < m_count
        ? m_point + offsetof(NewsfeedModule::CNewsDataPoint, titles) + size_t(k) * kTitleSize
        : nullptr;
}

int64_t NewsPoint::Time(int k) const
{
    int64_t time = 0;
    if (const unsigned char* title = Title(k))
        std::memcpy(&time, title + offsetof(NewsfeedModule::CNewsDataPointTitle, time), sizeof time);
    return time;
}

int32_t NewsPoint::Id(int k) const
{
    int32_t id = 0;
    if (const unsigned char* title = Title(k))
        std::memcpy(&id, title + offsetof(NewsfeedModule::CNewsDataPointTitle, id), sizeof id);
    return id;
}

QString NewsPoint::Text(int k) const
{
    const unsigned char* title = Title(k);
    if (!title)
        return QString();
    constexpr int units = NewsfeedModule::CNewsDataPointTitle::kTitleUnits;
    char16_t text[units];
    std::memcpy(text, title + offsetof(NewsfeedModule::CNewsDataPointTitle, title), sizeof text);
    // The text ends at the first zero unit, or after the whole field when it has none.
    return QString::fromUtf16(text, std::find(text, text + units, u'\0') - text);
}
