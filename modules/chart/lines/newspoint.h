#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// A point of a news series as the news module writes it: the candle's time, then its title
// records (time, id, title) and their count. Only the bytes of one point are ever read.
class NewsPoint
{
public:
    static constexpr size_t kPointSize = 2592;
    static constexpr size_t kTitleSize = 2572;

    // A point of fewer bytes than a news point holds no titles.
    NewsPoint(const void* point, int pointSize);

    // The titles held, as many as fit inside the point whatever it claims.
    int Count() const { return m_count; }
    // The k-th title record, kTitleSize bytes.
    const unsigned char* Title(int k) const;
    int64_t Time(int k) const;
    QString Text(int k) const;

private:
    const unsigned char* m_point = nullptr;
    int m_count = 0;
};
