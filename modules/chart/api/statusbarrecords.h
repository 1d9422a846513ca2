#pragma once

// The status-bar interface ("STATUSBAR", "QUORVEL", "quorvelStatusBar") the chart asks for its
// read-out panes. No module of the system provides it; a provider keeps this record as it is.

#include <cstddef>
#include <cstdint>

constexpr unsigned STATUSBAR_ADD_PANE = 7000; // p1 sbAddPane*, p2 0
constexpr int32_t SB_COMMAND_ADD_TEXT_PANE = 2;
constexpr int32_t SB_PANE_TIME = 98;
constexpr int32_t SB_PANE_PRICE = 99;

#pragma pack(push, 1)

// Little-endian words; the two handles are tokens the provider only hands back. The handles and
// the window id are 64 bits, as pointers and window ids are.
struct sbAddPane
{
    void* module;
    void* client;
    uint64_t windowId; // out: the pane's text label, 0 when none was made
    int32_t command;
    int32_t reserved0;
    char reserved1[516];
    int32_t paneId;
    int32_t reserved2;
    int32_t width;
    int32_t reserved3;
};
static_assert(sizeof(void*) == 8, "sbAddPane holds 64-bit handles");
static_assert(offsetof(sbAddPane, command) == 24, "sbAddPane layout");
static_assert(offsetof(sbAddPane, paneId) == 548, "sbAddPane layout");
static_assert(sizeof(sbAddPane) == 564, "sbAddPane layout");

#pragma pack(pop)
