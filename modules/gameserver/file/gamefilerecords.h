#pragma once

// The recorded game as read from a game data file: headers, instrument and news heads, and the
// time objects with their candles and news items.

#include "api/datapointrecords.h"
#include "api/instrumentrecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace FileProcess {

struct MainHeader
{
    int32_t value1 = 0;
    int32_t value2 = 0;
    namePeriod period { 0, 0, 0 };
};

struct RtHead
{
    QString name;
    QString type;
    QString description;
    QString fields;
    int32_t precision = 0;
};

struct NewsHead
{
    QString language;
};

struct HeaderList
{
    std::vector<RtHead> rtHeads;
    std::vector<NewsHead> newsHeads;
};

struct RtBody
{
    QString name;
    int32_t spare = 0;
    coreCalcDpa candle { 0, 0, 0, 0, 0, 0 };
    // Replay progress, not stored: 0, 1, 3, 7, 15 as open, high, low and close are given out.
    int32_t state = 0;

    // The candle value the current state stands for.
    double GetValue() const;
    void SetNewState();
};

struct NewsBody
{
    QString title;
    QString text;
    QString language;
    int32_t spare = 0;
    bool flag = false;
    // Replay progress, not stored.
    bool emitted = false;
};

struct TimeObject
{
    std::vector<RtBody> rtBodies;
    std::vector<NewsBody> newsBodies;
    int32_t time = 0;
};

// Every value of the candle has been replayed.
bool EmptyRt(const RtBody& body);
bool RemoveEmpty(const TimeObject& timeObject);
bool SortTimes(const TimeObject& a, const TimeObject& b);

} // namespace FileProcess

namespace zqtr_old_struct {

// The candle layout of file versions 1 to 3.
struct zqtrCandle
{
    int32_t time = 0;
    float open = 0;
    float high = 0;
    float low = 0;
    float close = 0;
    float volume = 0;
};

} // namespace zqtr_old_struct
