/*
 * Picks the reader for one field of a point buffer once, at construction, so that later reads need
 * no switch; the buffer is not copied and must outlive the object.
 */
#include "modules/chart/data/fieldvalue.h"

#include <stdexcept>

namespace BaseDpa {

FieldValue::FieldValue(FieldType type, const coreCalcDpa* points, int count)
    : m_points(points)
    , m_count(count)
{
    // The readers capture this pointer and not the object, so they stay valid when a FieldValue is
    // copied.
    const coreCalcDpa* p = m_points;
    switch (type) {
    case TIME:
        m_time = [p](int i) { return p[i].time; };
        break;
    case OPEN:
        m_value = [p](int i) { return p[i].open; };
        break;
    case HIGH:
        m_value = [p](int i) { return p[i].high; };
        break;
    case LOW:
        m_value = [p](int i) { return p[i].low; };
        break;
    case VOLUME:
        m_value = [p](int i) { return p[i].volume; };
        break;
    case CLOSE:
    case VALUE:
    case TICK:
    case SIGN:
    case POSITION:
    case COUNT:
    case ALL:
        // For one point, VALUE, COUNT and CLOSE thus return the same number.
        m_value = [p](int i) { return p[i].close; };
        break;
    default:
        throw std::runtime_error("ERROR: Unexpected field type");
    }
}

} // namespace BaseDpa
