#pragma once

#include "modules/news/api/newsdatapoint.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// A point of a news series as the news module writes it: the candle's time, then its title
// records (time, id, title) and their count. Only the bytes of one point are ever read.
class NewsPoint
{
public:
    static constexpr size_t kPointSize = sizeof(NewsfeedModule::CNewsDataPoint);
    static constexpr size_t kTitleSize = sizeof(NewsfeedModule::CNewsDataPointTitle);
    // Titles are read only inside the point, whatever count it claims.
    static constexpr int kMaxTitles = int(sizeof(NewsfeedModule::CNewsDataPoint::titles) / kTitleSize);

    // A point of fewer bytes than a news point holds no titles.
    NewsPoint(const void* point, int pointSize);

    // The titles held, as many as fit inside the point whatever it claims.
    int Count() const { return m_count; }
    // The k-th title record, kTitleSize bytes.
    const unsigned char* Title(int k) const;
    int64_t Time(int k) const;
    int32_t Id(int k) const;
    QString Text(int k) const;

private:
    const unsigned char* m_point = nullptr;
    int m_count = 0;
};
