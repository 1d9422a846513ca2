#pragma once

// A bar or indicator point and the data point array descriptor shared by the core and
// every module. Handles and pointers are 64 bits wide, so the descriptor is 1,388 bytes.

#include "api/instrumentrecords.h"

#pragma pack(push, 1)

struct coreCalcDpa
{
    int64_t time; // seconds since 1970-01-01 UTC
    double open;
    double high;
    double low;
    double close;
    double volume;
};
static_assert(sizeof(coreCalcDpa) == 48, "coreCalcDpa layout");

struct zqDataPointArray
{
    coreNameInstrument name;
    void* item;                // the item holding this array (written by the core)
    int32_t colorUp;           // "ColorUp"
    int32_t colorDown;         // "ColorDw"
    int32_t typeShowDataPoint; // "TypeShowDataPoint"
    int32_t typePen;           // "TypePen"
    int32_t indicatorParam1;   // used by the indicators module
    int32_t weight;            // "Weight"; bar arrays set 1
    int32_t typeSimpleShow;    // "TypeSimpleShow"
    double typeBorder;         // "TypeBorder"
    int32_t indicatorParam2;   // used by the indicators module
    void* auxData;             // fixed-size text entries, owned with the point buffer
    int32_t auxCount;
    int32_t dataKind;      // 0 bars, 1 ticks, 2 indicator line, 4 fractal line
    int32_t precision;     // decimal digits
    void* mainViewItem;    // written by the core
    int32_t level;         // written by the core
    int64_t coordinate;    // written by the core; a full handle-wide identifier
    int32_t pointSize;     // bytes per point
    unsigned char* points; // the point buffer
    int32_t count;         // points in the buffer
};
static_assert(offsetof(zqDataPointArray, item) == 1284, "zqDataPointArray layout");
static_assert(offsetof(zqDataPointArray, typeBorder) == 1320, "zqDataPointArray layout");
static_assert(offsetof(zqDataPointArray, pointSize) == 1372, "zqDataPointArray layout");
static_assert(sizeof(zqDataPointArray) == 1388, "zqDataPointArray layout");

// The display style of a data point array: the 40 bytes from "ColorUp" on.
struct coreTypeShow
{
    int32_t colorUp;
    int32_t colorDown;
    int32_t typeShowDataPoint;
    int32_t typePen; // an eCoreTypeShowPen
    int32_t indicatorParam1;
    int32_t weight;
    int32_t typeSimpleShow;
    double typeBorder;
    int32_t indicatorParam2;
};
static_assert(sizeof(coreTypeShow) == 40, "coreTypeShow layout");
static_assert(offsetof(zqDataPointArray, colorUp) == 1292, "coreTypeShow follows the item pointer");

#pragma pack(pop)
