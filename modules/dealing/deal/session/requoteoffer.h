#pragma once

namespace Common {
class CSettings;
}

namespace Deal {

// A requote as the session reads it from frame 195 or its XML form: the rate is in integer
// price units.
struct RequoteOffer
{
    int processId = 0;
    int timeOut = 0; // ms the offer stands
    int rate = 0;
    double commission = 0;
    double dateTime = 0; // day number

    // The 28 bytes at the start of a 195 body; false, leaving the offer alone, for a shorter one.
    bool Init(const char* body, int length);
    // "Rate" (a price text, scaled by the instrument's precision), "TimeOut", "Commission" and
    // "OperationDateTime"; a missing attribute keeps its value.
    void Init(const Common::CSettings& root, int messageProcessId, int precision);
};

} // namespace Deal
