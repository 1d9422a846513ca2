#pragma once

// The packed records of a property page. Whole pages travel by pointer between a page's owner
// and its host, so every deliverable that links the page model shares this layout. Pointers are
// 64 bits wide; the records and value blocks without pointers keep their stated sizes.

#include "api/corerecords.h"

#include <cstddef>
#include <cstdint>

class QWidget;

constexpr int kPropertyShortText = 255;
constexpr int kPropertyLongText = 1024;

// Kinds of a page item ("kind" of PROPERTY).
enum PropertyKind : int32_t {
    PropertyKindInt = 0,
    PropertyKindDouble = 1,
    PropertyKindText = 2,
    PropertyKindColor = 3,
    PropertyKindFont = 4,
    PropertyKindList = 5,
    PropertyKindDateTime = 6,
    PropertyKindBool = 7,
    PropertyKindWidget = 8,
};

#pragma pack(push, 1)

struct PROPERTY
{
    int32_t kind;
    char16_t name[kPropertyShortText];
    char16_t caption[kPropertyShortText];
    unsigned char reserved1[1538];
    void* value; // the value block of the kind, owned by the item
    unsigned char reserved2[4];
    int32_t group;
    int32_t index;
    int32_t option;
};
static_assert(offsetof(PROPERTY, name) == 4, "PROPERTY layout");
static_assert(offsetof(PROPERTY, caption) == 514, "PROPERTY layout");
static_assert(offsetof(PROPERTY, value) == 2562, "PROPERTY layout");
static_assert(sizeof(PROPERTY) == 2586, "PROPERTY layout");

struct LIST_PROPERTY
{
    int32_t count;
    PROPERTY** items;
};

struct PROPERTY_GROUP
{
    char16_t name[kPropertyShortText];
    unsigned char reserved[4];
    int32_t index;
    int32_t count; // count and items form a LIST_PROPERTY
    PROPERTY** items;
    int32_t state;
};
static_assert(offsetof(PROPERTY_GROUP, index) == 514, "PROPERTY_GROUP layout");
static_assert(offsetof(PROPERTY_GROUP, items) == 522, "PROPERTY_GROUP layout");
static_assert(sizeof(PROPERTY_GROUP) == 534, "PROPERTY_GROUP layout");

struct PROPERTY_PAGE
{
    char16_t name[kPropertyShortText];
    char16_t description[kPropertyLongText];
    int32_t id;
    CORE_OBJECT_SYSTEM owner;
    char16_t caption[kPropertyLongText];
    int32_t groupCount;
    PROPERTY_GROUP* groups;
};
static_assert(offsetof(PROPERTY_PAGE, description) == 510, "PROPERTY_PAGE layout");
static_assert(offsetof(PROPERTY_PAGE, id) == 2558, "PROPERTY_PAGE layout");
static_assert(offsetof(PROPERTY_PAGE, owner) == 2562, "PROPERTY_PAGE layout");
static_assert(sizeof(PROPERTY_PAGE) == 4638, "PROPERTY_PAGE layout");

// 10054: the page with the user's values, handed by the host to the page's owner.
struct PROPERTY_CHANGE
{
    PROPERTY_PAGE* page;
    void* object;
    int32_t action; // 1 applied, 0 closed without applying
};

// Value blocks, one per kind.
struct PROPERTY_INT_VALUE
{
    int32_t value;
    int32_t a;
    int32_t b;
};
static_assert(sizeof(PROPERTY_INT_VALUE) == 12, "PROPERTY_INT_VALUE layout");

struct PROPERTY_DOUBLE_VALUE
{
    double value;
    double step;
    double minimum;
    double maximum;
    int32_t decimals;
};
static_assert(sizeof(PROPERTY_DOUBLE_VALUE) == 36, "PROPERTY_DOUBLE_VALUE layout");

struct PROPERTY_TEXT_VALUE
{
    char16_t text[kPropertyLongText];
};
static_assert(sizeof(PROPERTY_TEXT_VALUE) == 2048, "PROPERTY_TEXT_VALUE layout");

struct PROPERTY_COLOR_VALUE
{
    uint32_t rgb; // as QColor::rgb() gives it
};
static_assert(sizeof(PROPERTY_COLOR_VALUE) == 4, "PROPERTY_COLOR_VALUE layout");

struct PROPERTY_FONT_VALUE
{
    char16_t family[kPropertyLongText];
    int32_t pointSize;
    bool bold;
    bool italic;
    bool underline;
    bool strikeOut;
};
static_assert(offsetof(PROPERTY_FONT_VALUE, pointSize) == 2048, "PROPERTY_FONT_VALUE layout");
static_assert(sizeof(PROPERTY_FONT_VALUE) == 2056, "PROPERTY_FONT_VALUE layout");

struct PROPERTY_LIST_ENTRY
{
    char16_t text[kPropertyShortText];
};
static_assert(sizeof(PROPERTY_LIST_ENTRY) == 510, "PROPERTY_LIST_ENTRY layout");

struct PROPERTY_LIST_VALUE
{
    int32_t count;
    int32_t selected;
    PROPERTY_LIST_ENTRY* entries; // present exactly when count is above zero
};

struct PROPERTY_DATETIME_VALUE
{
    int32_t seconds; // since 1970-01-01 00:00 UTC; negative before it
};
static_assert(sizeof(PROPERTY_DATETIME_VALUE) == 4, "PROPERTY_DATETIME_VALUE layout");

struct PROPERTY_BOOL_VALUE
{
    bool value;
};
static_assert(sizeof(PROPERTY_BOOL_VALUE) == 1, "PROPERTY_BOOL_VALUE layout");

struct PROPERTY_WIDGET_VALUE
{
    QWidget* window; // the host's container, null until the host fills it
    int32_t height;
    int32_t width;
};
static_assert(sizeof(PROPERTY_WIDGET_VALUE) == 16, "PROPERTY_WIDGET_VALUE layout");

// The up and down colours of a series, bound by a colour row.
struct coreColorPoints
{
    int32_t colorUp;
    int32_t colorDown;
};
static_assert(sizeof(coreColorPoints) == 8, "coreColorPoints layout");

#pragma pack(pop)
