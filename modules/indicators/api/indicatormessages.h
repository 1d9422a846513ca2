#pragma once

// Messages of the indicators interface ("ZQINDICATORS", "QUORVEL", "BinIndicators") and the
// records of their answers. Pointers are 64 bits wide; records without pointers keep their
// stated sizes.

#include "api/modulemessages.h"
#include "api/zqtypes.h"

#include <cstdint>

class QWidget;

constexpr unsigned IND_GET_COUNT_INDICATORS = 6500;      // p1 int*
constexpr unsigned IND_GET_LIST_INDICATORS = 6501;       // p1 indListIndicators*
constexpr unsigned IND_GET_COUNT_INLINE = 6502;          // p1 coreNameInstrument*, p2 int*
constexpr unsigned IND_GET_ICON = 6506;                  // p1 indIconData*
constexpr unsigned IND_GET_COUNT_USER_INDICATORS = 6507; // p1 int*
constexpr unsigned IND_GET_LIST_USER_INDICATORS = 6508;  // p1 indListUserIndicators*

#pragma pack(push, 1)

// One catalogue entry as the list answers copy it.
struct indDescriptIndicator
{
    char16_t title[255];
    char16_t name[255]; // the display name; create requests carry it
    char text[255];
    char flag;
    int32_t value1;
    int32_t value2;
    char16_t text2[255];
    int32_t group; // 0 other, 1 trend, 2 oscillators, 3 volatility
};
static_assert(offsetof(indDescriptIndicator, name) == 510, "indDescriptIndicator layout");
static_assert(offsetof(indDescriptIndicator, flag) == 1275, "indDescriptIndicator layout");
static_assert(offsetof(indDescriptIndicator, text2) == 1284, "indDescriptIndicator layout");
static_assert(sizeof(indDescriptIndicator) == 1798, "indDescriptIndicator layout");

// 6501.
struct indListIndicators
{
    int32_t count; // in: capacity in entries; out: entries written
    indDescriptIndicator* list;
};
static_assert(sizeof(indListIndicators) == 12, "indListIndicators layout");

// 6508: the entries' pointer lies past a block that is neither read nor written.
struct indListUserIndicators
{
    int32_t count;
    char reserved[1020];
    indDescriptIndicator* list;
};
static_assert(offsetof(indListUserIndicators, list) == 1024, "indListUserIndicators layout");
static_assert(sizeof(indListUserIndicators) == 1032, "indListUserIndicators layout");

// 6506: the PNG of the indicators' menu.
struct indIconData
{
    int32_t status;
    unsigned char* buffer;
    int32_t capacity; // in: the buffer's size; out: the bytes written
};
static_assert(sizeof(indIconData) == 16, "indIconData layout");

// p2 of 3058: the levels drawn across one output's pane.
struct coreHorizontLine
{
    int32_t output; // 1-based
    int32_t count;  // at most 100
    int32_t color;  // 0xRRGGBB
    double values[100];
};
static_assert(sizeof(coreHorizontLine) == 812, "coreHorizontLine layout");

// One display link between two output lines of an item (3052).
struct coreIndicatorLinks
{
    int32_t item; // the owner's item reference; the chart does not read it
    int32_t fillMode;
    int32_t fromLine;
    int32_t toLine;
    int32_t flag;
};
static_assert(sizeof(coreIndicatorLinks) == 20, "coreIndicatorLinks layout");

// p2 of 3052: the display links of an indicator.
struct coreListIndicatorLinks
{
    int32_t count;
    void* list;
};
static_assert(sizeof(coreListIndicatorLinks) == 12, "coreListIndicatorLinks layout");

#pragma pack(pop)

// 3211 (api/modulemessages.h) to the indicators interface: p1 indShowPropertyDialog*.

#pragma pack(push, 1)

struct indShowPropertyDialog
{
    int32_t reserved;
    void* owner;     // the indicator's item
    QWidget* window; // the parent of the dialog
};
static_assert(sizeof(indShowPropertyDialog) == 20, "indShowPropertyDialog layout");

#pragma pack(pop)
