#pragma once

// The drawing tools interface ("LineStudies", "QUORVEL", "zqLineStudies"): the messages it
// answers beside those of api/linestudyrecords.h, and the packed records of control points
// and shapes it exchanges with the chart. Pointers are 64 bits wide.

#include "api/datapointrecords.h"
#include "api/linestudyrecords.h"
#include "api/modulemessages.h"

#include <cstdint>

class QWidget;

// 3211 (api/modulemessages.h) to this interface: p1 lsPropertyDialog*.
constexpr unsigned LS_GET_COUNT_CONTROL_POINT = 4502;  // p2 int*
constexpr unsigned LS_GET_COUNT_SHAPE = 4504;          // p2 int*
constexpr unsigned LS_GET_COUNT_OUT_SHAPE = 4505;      // p2 lsSizeOutShape*
constexpr unsigned LS_GET_COUNT_LINE_STUDIES = 4507;   // p1 lsKindList*
constexpr unsigned LS_GET_LIST_LINE_STUDIES = 4508;    // p1 lsKindList*
constexpr unsigned LS_REBINED = 4509;                  // p2 lsReBined*
constexpr unsigned LS_GET_LIST_CONTROL_POINTER = 4510; // p2 lsControlPointsShapes*
constexpr unsigned LS_UPDATE = 4514;                   // p2 lsControlPointsShapes*
constexpr unsigned LS_FOCUS = 4517;                    // p1 lsFocus*
constexpr unsigned LS_GET_PRECISION = 4518;            // p2 int*
constexpr unsigned RMGUI_APPLY_PROPERTY_PAGE = 10032;  // p1 the object
constexpr unsigned PROP_SET_ENABLE = 10060;            // p1 the page, p2 the item

// The shape kinds the chart draws; this module makes lines and prices.
enum lsShapeKind : int32_t { lsShapeKindLine = 0, lsShapeKindPrice = 3 };

#pragma pack(push, 1)

// One control point. With beyondLast 1 the index counts bars past the newest bar.
struct lsPointShape
{
    int32_t state; // 1 placed
    int64_t time;  // seconds, UTC
    int32_t index;
    double value;
    int32_t beyondLast;
};
static_assert(sizeof(lsPointShape) == 28, "lsPointShape layout");

struct lsTitle
{
    char text[1024];
    int32_t position;
    int32_t flags;
};
static_assert(sizeof(lsTitle) == 1032, "lsTitle layout");

struct lsShape
{
    void* object;
    int32_t kind; // lsShapeKind
    char name[255];
    lsTitle titles[3];
    int32_t color;    // QRgb
    int32_t penColor; // QRgb
    int32_t penStyle; // eCoreTypeShowPen
    int32_t width;
    int32_t dataCount;
    void* data; // dataCount elements of the kind's size
};
static_assert(offsetof(lsShape, titles) == 267, "lsShape layout");
static_assert(offsetof(lsShape, color) == 3363, "lsShape layout");
static_assert(sizeof(lsShape) == 3391, "lsShape layout");

// The data of a line shape.
struct lsShapeLine
{
    lsPointShape p1;
    lsPointShape p2;
    int32_t leftRay;
    int32_t rightRay;
};
static_assert(sizeof(lsShapeLine) == 64, "lsShapeLine layout");

// p2 of 4510 and 4514: the chart's points, the points handed back and the shapes to fill.
struct lsControlPointsShapes
{
    int32_t countPoints;
    lsPointShape* points;
    int32_t countOutPoints;
    lsPointShape* outPoints;
    int32_t countShapes;
    lsShape* shapes;
    int32_t reserved;
    int32_t error; // 1: the object cannot compute now; the chart keeps it
};
static_assert(sizeof(lsControlPointsShapes) == 44, "lsControlPointsShapes layout");

struct lsSizeOutShape
{
    int32_t count;
    int32_t* sizes; // null: the count only
};
static_assert(sizeof(lsSizeOutShape) == 12, "lsSizeOutShape layout");

struct lsReBined
{
    zqDataPointArray* array;
    lsControlPointsShapes* exchange;
};
static_assert(sizeof(lsReBined) == 16, "lsReBined layout");

// p2 of 3121: for a paste, point 0 is the reference at copy time and point 1 the paste position.
struct lsListControlPoints
{
    uint32_t count;
    lsPointShape* points;
};
static_assert(sizeof(lsListControlPoints) == 12, "lsListControlPoints layout");

struct lsFocus
{
    void* object;
    char focus; // 1 gained, 0 lost
    int32_t background;
};
static_assert(sizeof(lsFocus) == 13, "lsFocus layout");

// p1 of 4507 and 4508.
struct lsKindList
{
    int32_t count; // 4507 out; 4508 in: the entries offered
    lsName* entries;
    char filter;
};
static_assert(sizeof(lsKindList) == 13, "lsKindList layout");

// p1 of 3211.
struct lsPropertyDialog
{
    void* drawingInterface;
    void* object;
    QWidget* window;
};
static_assert(sizeof(lsPropertyDialog) == 24, "lsPropertyDialog layout");

// p2 of 3073.
struct coreUpdateLs
{
    zqDataPointArray* array;
    void* object;
    int32_t shapeCount;
    int32_t pointCount;
};
static_assert(sizeof(coreUpdateLs) == 24, "coreUpdateLs layout");

#pragma pack(pop)
