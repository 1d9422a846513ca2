#pragma once

namespace Deal {

// A requote as the session read it from frame 195 or its XML form: the rate is in integer
// price units.
struct RequoteOffer
{
    int processId = 0;
    int timeOut = 0; // ms the offer stands
    int rate = 0;
    double commission = 0;
    double dateTime = 0; // day number
};

} // namespace Deal
