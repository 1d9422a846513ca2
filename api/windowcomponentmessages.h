#pragma once

// The window component messages: those the component hosts (the shell's desks and panes) send
// to the module whose window they host, and those the core and the shared libraries send or
// answer. Window ids are widget pointers: the host and the component live in one process and
// one widget tree.

#include "api/instrumentrecords.h"

#include <cstddef>
#include <cstdint>

class QWidget;

constexpr unsigned ZQ_WINDOW_COMPONENT_CREATE = 5003;   // p1 zqwcCreateComponent*
constexpr unsigned ZQ_WINDOW_COMPONENT_DELETE = 5004;   // p1 component
constexpr unsigned ZQ_WINDOW_COMPONENT_RESIZE = 5005;   // p1 component
constexpr unsigned ZQ_WINDOW_COMPONENT_ADD_MDPA = 5007; // p1 component, p2 zqwcDataSourceList*
constexpr unsigned ZQ_WINDOW_COMPONENT_CHANGE_SHOW = 5008;
constexpr unsigned ZQ_WINDOW_COMPONENT_TAKE_FOCUS = 5009; // p1 component
constexpr unsigned ZQ_WINDOW_COMPONENT_SHOW = 5011;
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_UNAME = 5022;
// Finds the window component that shows an object: the pair in, the component's interface and
// object out (left zero when nobody answers).
constexpr unsigned ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ = 5025;
constexpr unsigned ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE = 5035; // p1 int*
constexpr unsigned ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS = 5036;         // p1 component, p2 zqwcShowNews*
constexpr unsigned ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE = 5038;          // p1 component, p2 0 or 1

#pragma pack(push, 1)

// p1 of 5003: the host widget and its tool bar widget in, the new component out.
struct zqwcCreateComponent
{
    QWidget* parentWindow;
    QWidget* frameWindow;
    void* component; // out; the host sets it to null before sending
    int32_t mode;    // 0 from the shell's hosts
};
static_assert(offsetof(zqwcCreateComponent, frameWindow) == 8, "zqwcCreateComponent layout");
static_assert(offsetof(zqwcCreateComponent, component) == 16, "zqwcCreateComponent layout");
static_assert(offsetof(zqwcCreateComponent, mode) == 24, "zqwcCreateComponent layout");
static_assert(sizeof(zqwcCreateComponent) == 28, "zqwcCreateComponent layout");

// One price source and instrument of 5007.
struct zqwcDataSourceItem
{
    void* dataSource;
    uint8_t reserved[510]; // zero
    coreNameInstrument instrument;
    uint8_t tail[8]; // zero
};
static_assert(offsetof(zqwcDataSourceItem, reserved) == 8, "zqwcDataSourceItem layout");
static_assert(offsetof(zqwcDataSourceItem, instrument) == 518, "zqwcDataSourceItem layout");
static_assert(offsetof(zqwcDataSourceItem, tail) == 1802, "zqwcDataSourceItem layout");
static_assert(sizeof(zqwcDataSourceItem) == 1810, "zqwcDataSourceItem layout");

// p2 of 5007: `count` consecutive items.
struct zqwcDataSourceList
{
    int32_t count;
    zqwcDataSourceItem* items;
};
static_assert(offsetof(zqwcDataSourceList, items) == 4, "zqwcDataSourceList layout");
static_assert(sizeof(zqwcDataSourceList) == 12, "zqwcDataSourceList layout");

// p2 of 5036: the receiver shows the news of the first instrument.
struct zqwcShowNews
{
    void* firstSource;
    coreNameInstrument firstInstrument;
    void* secondSource;
    coreNameInstrument secondInstrument;
};
static_assert(offsetof(zqwcShowNews, firstInstrument) == 8, "zqwcShowNews layout");
static_assert(offsetof(zqwcShowNews, secondSource) == 1292, "zqwcShowNews layout");
static_assert(offsetof(zqwcShowNews, secondInstrument) == 1300, "zqwcShowNews layout");
static_assert(sizeof(zqwcShowNews) == 2584, "zqwcShowNews layout");

// p1 of 5022: the display name and the icon's PNG bytes.
struct zqwcNameCompUnicode
{
    char16_t name[500];
    int32_t reserved; // set to 0 by the module
    uint8_t* buffer;  // the caller's buffer for the PNG bytes
    int32_t size;     // in: the buffer's capacity; out: the PNG size when it was copied
};
static_assert(sizeof(zqwcNameCompUnicode) == 1016, "zqwcNameCompUnicode layout");

// 5008: the name of an undo milestone, empty when only the desktop changed.
struct zqwcChangeShow
{
    char text[259];
};
static_assert(sizeof(zqwcChangeShow) == 259, "zqwcChangeShow layout");

// 5025.
struct zqwcGetOwnerForObj
{
    void* m_if;
    void* m_object;
    void* ownerInterface; // out
    void* ownerObject;    // out
};
static_assert(sizeof(zqwcGetOwnerForObj) == 32, "zqwcGetOwnerForObj layout");

#pragma pack(pop)
