/*
 * Steps a candle through its replay, with state as both position and end mark: GetValue gives the
 * current price, SetNewState moves on, and EmptyRt reports the end. Two further predicates test
 * and order time objects.
 */
#include "modules/gameserver/file/gamefilerecords.h"

namespace FileProcess {

double RtBody::GetValue() const
{
    switch (state) {
    case 0:
        return candle.open;
    case 1:
        return candle.high;
    case 3:
        return candle.low;
    // State 7 gives the close, and so does the finished state 15, which SetNewState leaves
    // unchanged.
    default:
        return candle.close;
    }
}

void RtBody::SetNewState()
{
    switch (state) {
    case 0:
        state = 1;
        break;
    case 1:
        state = 3;
        break;
    case 3:
        state = 7;
        break;
    case 7:
        state = 15;
        break;
    default:
        break;
    }
}

bool EmptyRt(const RtBody& body)
{
    return body.state == 15;
}

bool RemoveEmpty(const TimeObject& timeObject)
{
    return timeObject.rtBodies.empty() && timeObject.newsBodies.empty();
}

bool SortTimes(const TimeObject& a, const TimeObject& b)
{
    return a.time < b.time;
}

} // namespace FileProcess
