#include "modules/chart/lines/newspoint.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kTitlesAt = 8;
constexpr size_t kCountAt = 2580;
constexpr size_t kTextAt = 12;
constexpr int kTextUnits = 255;
constexpr int kMaxTitles = int((kCountAt - kTitlesAt) / NewsPoint::kTitleSize);
} // namespace

NewsPoint::NewsPoint(const void* point, int pointSize)
{
    if (!point || pointSize < 0 || size_t(pointSize) < kPointSize)
        return;
    m_point = static_cast<const unsigned char*>(point);
    int32_t count = 0;
    std::memcpy(&count, m_point + kCountAt, sizeof count);
    m_count = std::clamp(int(count), 0, kMaxTitles);
}

const unsigned char* NewsPoint::Title(int k) const
{
    return k >= 0 && k < m_count ? m_point + kTitlesAt + size_t(k) * kTitleSize : nullptr;
}

int64_t NewsPoint::Time(int k) const
{
    int64_t time = 0;
    if (const unsigned char* title = Title(k))
        std::memcpy(&time, title, sizeof time);
    return time;
}

QString NewsPoint::Text(int k) const
{
    const unsigned char* title = Title(k);
    if (!title)
        return QString();
    char16_t text[kTextUnits];
    std::memcpy(text, title + kTextAt, sizeof text);
    return QString::fromUtf16(text, std::find(text, text + kTextUnits, u'\0') - text);
}
