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

// Little-endian 32-bit words; the two handles are tokens the provider only hands back.
struct sbAddPane
{
    uint32_t module;
    uint32_t client;
    uint32_t windowId; // out: the pane's text label, 0 when none was made
    int32_t command;
    int32_t reserved0;
    char reserved1[516];
    int32_t paneId;
    int32_t reserved2;
    int32_t width;
    int32_t reserved3;
};
static_assert(offsetof(sbAddPane, paneId) == 536, "sbAddPane layout");
static_assert(sizeof(sbAddPane) == 552, "sbAddPane layout");

#pragma pack(pop)
