#pragma once

// Messages the chart window component answers or sends beyond the hosts' ones
// (api/windowcomponentmessages.h) and the core's, and their records.

#include "api/chartmessages.h"
#include "api/propertymessages.h"
#include "api/xmlrecords.h"

#include <cstddef>
#include <cstdint>

class QWidget;
struct zqDataPointArray;

constexpr unsigned ZQ_WINDOW_COMPONENT_ADD_DPA = 5006;                  // p1 chart, p2 zqwcDataSourceList*
constexpr unsigned ZQ_WINDOW_COMPONENT_PRINT = 5012;                    // p1 chart
constexpr unsigned ZQ_WINDOW_COMPONENT_DND_ACCEPT = 5014;               // p1 chart, p2 zqDNDStruct*
constexpr unsigned ZQ_WINDOW_COMPONENT_SELECT_OBJ = 5024;               // p1 chart, p2 zqwcSelectObject*
constexpr unsigned ZQ_WINDOW_COMPONENT_ST_CREATE_SYMBOL_SIGN = 5026;    // p1 chart, p2 sign record
constexpr unsigned ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN = 5027; // p1 chart, p2 sign record
constexpr unsigned ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN = 5028;          // p1 chart, p2 sign
constexpr unsigned ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE = 5029;     // p1 chart, p2 stEventLine*
constexpr unsigned ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE = 5030;      // p1 chart, p2 stDealLine*
constexpr unsigned ZQ_WINDOW_COMPONENT_CLEAR_ST_LINE = 5031;            // p1 chart
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_ST_TO_IMG_FILE = 5032;       // p1 chart, p2 UTF-16 path
constexpr unsigned ZQ_WINDOW_COMPONENT_SET_CAPTION = 5033;              // to the main window
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_CAPTION = 5034;              // p1 zqwcGetCaption*, p2 char16_t*
constexpr unsigned ZQ_WINDOW_COMPONENT_RENAME_DPA = 5037;               // p1 chart, p2 coreNameInstrument*

// Sent to the chart by the core, the shell and the system tester.
constexpr unsigned CORE_ST_COPY_FOR_GRAPH_DATA = 3184;     // p1 chart, p2 coreStCopyPasteData*
constexpr unsigned CORE_ST_PASTE_FOR_GRAPH_DATA = 3185;    // p1 chart, p2 coreStCopyPasteData*
constexpr unsigned GRAPH_CREATE_DEALING_INDICATOR = 12001; // p1 chart, p2 coreDemandsIndicator*
// To the dealing-history provider ("ZqDealingHistory", "QUORVEL"): p1 the item, p2
// dealingHistorySymbols with as many zeroed entries as the item needs inputs.
constexpr unsigned DEALING_HISTORY_GET_SYMBOLS = 12002;

// From the main window's panel: p1 a CORE_OBJECT_SYSTEM {chart module interface, chart}, p2 int[2]
// {kind, value}: kind 1 a period entry, kind 0 a view type.
constexpr unsigned GRAPH_MWI_CHANGE_PANEL_STATUS = 3518;
// To the main window after the chart's content changed: p1 a CORE_OBJECT_SYSTEM {chart module
// interface, chart}, p2 0.
constexpr unsigned GRAPH_CONTENT_CHANGED = 3519;
// From the main window: p1 the price type code (0 "Middle", 1 "Bid", any other "Ask").
constexpr unsigned GRAPH_MWI_CONVERT_TO_TYPE = 3545;
// From the main window: p1 a graphNeedToConvert the chart adds its advice to.
constexpr unsigned GRAPH_MWI_NEED_TO_CONVERT = 3546;
constexpr unsigned MWI_CROSS_CURSOR_MODE = 3555; // p1 0 read, p2 int* in and out

// The chart's state of a report chart asked for by 5003's mode.
constexpr int32_t ZQWC_MODE_REPORT = 1;

#pragma pack(push, 1)

// 12002's list: each entry a UTF-16 symbol of at most 256 units and a zero (514 bytes).
struct dealingHistorySymbols
{
    int32_t count;
    char16_t (*symbols)[257];
};

// 5033: p1 a CORE_OBJECT_SYSTEM {module interface, chart}, p2 this many UTF-16 units, the
// title NUL-terminated.
constexpr int kZqwcCaptionLength = 255;

// p1 of 5034: the chart, and the capacity in UTF-16 units of the buffer p2 points to.
struct zqwcGetCaption
{
    void* componentInterface;
    QWidget* component;
    int32_t capacity;
};
static_assert(offsetof(zqwcGetCaption, component) == 8, "zqwcGetCaption layout");
static_assert(sizeof(zqwcGetCaption) == 20, "zqwcGetCaption layout");

// p2 of 5024: the drawing object to select and, out, 1 when the chart selected it.
struct zqwcSelectObject
{
    void* objectInterface;
    void* object;
    uint8_t found;
};
static_assert(offsetof(zqwcSelectObject, found) == 16, "zqwcSelectObject layout");

// p2 of 5014: the kind of the dragged object and, for a chart line, the array it draws.
struct zqDNDStruct
{
    char kind[256];
    zqDataPointArray* array;
};
static_assert(offsetof(zqDNDStruct, array) == 256, "zqDNDStruct layout");

// p2 of 5029: the event's time in seconds; only this first field is read.
struct stEventLine
{
    int32_t time;
};

// p2 of 5030: the deal's entry and exit, times in seconds.
struct stDealLine
{
    int32_t entryTime;
    float entryPrice;
    int32_t exitTime;
    float exitPrice;
};
static_assert(offsetof(stDealLine, exitTime) == 8, "stDealLine layout");
static_assert(sizeof(stDealLine) == 16, "stDealLine layout");

// p2 of 3184 and 3185, owned by the sender: the element the tree is written under or read from,
// and the paste mode (0 what hangs on instruments, 1 what hangs on tester series, 2 both).
struct coreStCopyPasteData
{
    coreSzNode node;
    int32_t mode;
};
static_assert(offsetof(coreStCopyPasteData, mode) == 20, "coreStCopyPasteData layout");
static_assert(sizeof(coreStCopyPasteData) == 24, "coreStCopyPasteData layout");

// One advice of 3546: need 1 to convert, to price type 0 "Middle" or 1 "Bid"; {0, 3} none.
struct graphPriceTypeAdvice
{
    int32_t need;
    int32_t priceType;
};
static_assert(sizeof(graphPriceTypeAdvice) == 8, "graphPriceTypeAdvice layout");

// p1 of 3546, owned by the sender: room for `capacity` advices, `count` of them filled.
struct graphNeedToConvert
{
    int32_t capacity;
    int32_t count;
    graphPriceTypeAdvice* advice;
};
static_assert(offsetof(graphNeedToConvert, advice) == 8, "graphNeedToConvert layout");
static_assert(sizeof(graphNeedToConvert) == 16, "graphNeedToConvert layout");

#pragma pack(pop)
