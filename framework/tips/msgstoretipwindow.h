#pragma once

// What a module sends the message store to open, place and close onboarding tip windows.

#include <QString>

#include <cstdint>
#include <vector>

// p1: a MsgStoreTipWindow; p2: a void* the store sets to the tip window (its QWidget*).
constexpr unsigned MSG_STORE_SHOW_HINT_WINDOW = 7510;
// p1: a MsgStoreTipWindowList; p2: a MsgStoreHandleList with one slot per request.
constexpr unsigned MSG_STORE_SHOW_HINT_WINDOW_LIST = 7511;
constexpr unsigned MSG_STORE_HIDE_HINT_WINDOWS = 7512;
constexpr unsigned MSG_STORE_UPDATE_HINT_WINDOW_POSITIONS = 7513;
// p1: 0; p2: an int32 the store sets to the number of open tip windows.
constexpr unsigned MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT = 7521;

// What the pointed object is: a widget, or an item of a QML view.
enum WindowClassType : int32_t { QWidgetClass = 0, QDeclarativeItemClass = 1 };

// The side of the tip its pointer leaves from; 6 is none.
enum WindowPointerType : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
    Left = 4,
    Right = 5,
    NoPointer = 6
};

// One tip window request; the text buffer is the sender's for the duration of the call.
struct MsgStoreTipWindow
{
    const void* pointed = nullptr;
    WindowClassType classType = QWidgetClass;
    int32_t width = 0;
    int32_t height = 0;
    int32_t number = 0;
    const char16_t* text = nullptr;
    int32_t textLength = 0; // UTF-16 units with the terminating zero
    WindowPointerType pointer = TopLeft;
    const void* view = nullptr;
    int32_t shiftX = 0;
    int32_t shiftY = 0;

    // Points the record at `buffer`, filled with the text and a zero; 0 for an empty text, which
    // leaves the record's text as it was.
    int SetHintMsg(const QString* text, std::vector<char16_t>& buffer);
};
static_assert(sizeof(MsgStoreTipWindow) == 56, "MsgStoreTipWindow layout");

struct MsgStoreTipWindowList
{
    MsgStoreTipWindow* windows;
    int32_t count;
};

struct MsgStoreHandleList
{
    void** handles;
};
