#pragma once

#include "api/datapointrecords.h"

#include <cstdint>
#include <functional>

namespace BaseDpa {

enum FieldType {
    TIME = 0,
    OPEN = 1,
    HIGH = 2,
    LOW = 3,
    CLOSE = 4,
    VOLUME = 5,
    VALUE = 6,
    TICK = 7,
    SIGN = 8,
    POSITION = 9,
    COUNT = 10,
    ALL = 11
};

// One field of a buffer of 48-byte points. The time field has only the time reader, every
// other field only the value reader; calling the missing one throws std::bad_function_call.
class FieldValue
{
public:
    FieldValue(FieldType type, const coreCalcDpa* points, int count);

    int Count() const { return m_count; }
    int64_t GetTime(int i) const { return m_time(i); }
    double GetValue(int i) const { return m_value(i); }
    double GetOpen(int i) const { return m_value(i); }
    double GetHigh(int i) const { return m_value(i); }
    double GetLow(int i) const { return m_value(i); }
    double GetClose(int i) const { return m_value(i); }
    double GetVolume(int i) const { return m_value(i); }
    double GetTick(int i) const { return m_value(i); }
    double GetSign(int i) const { return m_value(i); }
    double GetPosition(int i) const { return m_value(i); }
    double GetCount(int i) const { return m_value(i); }
    double GetAll(int i) const { return m_value(i); }

private:
    const coreCalcDpa* m_points;
    int m_count;
    std::function<int64_t(int)> m_time;
    std::function<double(int)> m_value;
};

} // namespace BaseDpa
