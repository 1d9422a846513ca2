#pragma once

// The kinds of shape the chart paints beside the drawing module's lines and prices, and the
// packed data of each, as an lsShape's data pointer carries it.

#include "modules/linestudies/api/drawingrecords.h"

#include <cstdint>

constexpr int32_t lsShapeKindText = 1;
constexpr int32_t lsShapeKindSymbol = 2;
constexpr int32_t lsShapeKindVLine = 4;
constexpr int32_t lsShapeKindArc = 5;

#pragma pack(push, 1)

struct lsShapeVLine
{
    int32_t time;
    int32_t index; // negative while the line is not placed
    int32_t offset;
    char allAreas;
    int32_t position; // 1: placed by its offset past the last bar
};
static_assert(sizeof(lsShapeVLine) == 17, "lsShapeVLine layout");

struct lsShapeText
{
    lsPointShape anchor;
    char16_t text[1024];
    char family[1024]; // local 8-bit code page
    int32_t pointSize;
    char bold;
    char italic;
    char underline;
    char strikeOut;
    int32_t showPicture;
};
static_assert(offsetof(lsShapeText, family) == 2076, "lsShapeText layout");
static_assert(sizeof(lsShapeText) == 3112, "lsShapeText layout");

struct lsShapeArc
{
    double percent;
    int32_t down;
};
static_assert(sizeof(lsShapeArc) == 12, "lsShapeArc layout");

#pragma pack(pop)
