/*
 * Builds a series in memory that owns its bar bytes and output names, while the array record
 * handed out only points at them. Changing the bars or names therefore also renews the record's
 * pointer and count. The object must outlive whatever uses array(), and a pointer taken from the
 * record before an append may no longer be valid.
 */
#pragma once

// A bar series as the chart hands it to a drawing object: a zqDataPointArray over 48-byte
// bars written field by field, with its period, precision and output names.

#include "api/datapointrecords.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <vector>

class BarSeries
{
public:
    // A bar is the time at byte 0, then open 8, high 16, low 24, close 32 and volume 40, eight
    // bytes each.
    static constexpr int kBarBytes = 48;
    static constexpr int kNameBytes = 259;

    // A different pointSize changes only what the record claims; append still writes 48 bytes.
    // That gives a test a series which buildBars rejects.
    BarSeries(char period, int length, int precision, int pointSize = kBarBytes)
    {
        std::memset(&m_array, 0, sizeof m_array);
        const char16_t symbol[] = u"EURUSD";
        // The size of the literal includes its terminator, so the name is closed.
        std::memcpy(m_array.name.name, symbol, sizeof symbol);
        m_array.name.period.kind = period;
        m_array.name.period.lenPeriod = length;
        m_array.precision = precision;
        m_array.pointSize = pointSize;
        m_array.item = &m_item;
        setOutputs({ QStringLiteral("OPEN"), QStringLiteral("HIGH"), QStringLiteral("LOW"),
            QStringLiteral("CLOSE") });
    }
    // A copy would hold pointers into the first object's buffers.
    BarSeries(const BarSeries&) = delete;
    BarSeries& operator=(const BarSeries&) = delete;

    // Bars `step` seconds apart from `start`, each one `rise` above the one before.
    void fill(int count, long long start, int step, double first, double rise)
    {
        for (int i = 0; i < count; ++i) {
            const double open = first + i * rise;
            append(start + static_cast<long long>(i) * step, open, open + 0.002, open - 0.001, open + 0.0005);
        }
    }

    void append(long long time, double open, double high, double low, double close)
    {
        unsigned char point[kBarBytes] = {};
        const int64_t t = time;
        const double volume = 1;
        std::memcpy(point, &t, 8);
        std::memcpy(point + 8, &open, 8);
        std::memcpy(point + 16, &high, 8);
        std::memcpy(point + 24, &low, 8);
        std::memcpy(point + 32, &close, 8);
        std::memcpy(point + 40, &volume, 8);
        m_points.insert(m_points.end(), point, point + kBarBytes);
        m_array.count += 1;
        // The insert may have moved the buffer, so the pointer is taken anew.
        m_array.points = m_points.data();
    }

    // Drops the oldest bars, as a series cut at its start.
    void cutFront(int bars)
    {
        // At most count() bars may be dropped; the remaining ones move to index 0 onwards.
        m_points.erase(m_points.begin(), m_points.begin() + bars * kBarBytes);
        m_array.count -= bars;
        m_array.points = m_points.data();
    }

    void setOutputs(const QStringList& names)
    {
        m_names.assign(size_t(names.size()) * kNameBytes, 0);
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray text = names.at(i).toLatin1();
            // The text starts 4 bytes into its 259-byte record, and the zero fill ends it; a name
            // may have up to 254 characters.
            std::memcpy(m_names.data() + size_t(i) * kNameBytes + 4, text.constData(), size_t(text.size()));
        }
        m_array.auxData = m_names.empty() ? nullptr : m_names.data();
        m_array.auxCount = names.size();
    }

    long long time(int i) const
    {
        int64_t t;
        std::memcpy(&t, m_points.data() + size_t(i) * kBarBytes, 8);
        return t;
    }
    double field(int i, int offset) const
    {
        double v;
        // Copied out because the byte buffer promises no alignment for a double.
        std::memcpy(&v, m_points.data() + size_t(i) * kBarBytes + size_t(offset), 8);
        return v;
    }
    double close(int i) const { return field(i, 32); }
    double high(int i) const { return field(i, 16); }

    zqDataPointArray* array() { return &m_array; }
    // The address of a private member serves as the series' item; its value is not used.
    void* item() { return &m_item; }
    int count() const { return m_array.count; }

private:
    zqDataPointArray m_array;
    std::vector<unsigned char> m_points;
    std::vector<char> m_names;
    int m_item = 0;
};
