#pragma once

// What a module sends the message store to pop up a message next to an object of its window.

#include "framework/tips/msgstoretipwindow.h"

#include <cstdint>

// p1: a MsgStoreMessageWindow; p2: a void* the store sets to the pop-up on screen (its QWidget*),
// null when none could be shown.
struct MsgStoreMessageWindow
{
    const void* pointed = nullptr;
    WindowClassType classType = QWidgetClass;
    int32_t width = 0;
    int32_t height = 0;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    int32_t messageId = 0;
    const void* view = nullptr;
};
static_assert(sizeof(MsgStoreMessageWindow) == 40, "MsgStoreMessageWindow layout");
