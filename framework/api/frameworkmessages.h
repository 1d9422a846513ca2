#pragma once

#include <cstdint>

// Messages that the module framework answers itself before a module's own switch sees them.

constexpr unsigned CORE_GET_MODULE_PROPERTY = 3210;
constexpr unsigned CORE_SET_MODULE_PROPERTY = 3221;
constexpr unsigned CORE_PROPERTY_SERIALIZE = 3222;
constexpr unsigned CORE_GET_PROPERTY_CONTAINER = 3223;
constexpr unsigned CORE_CHECK_PROPERTY_CONTAINER = 3224;
constexpr unsigned CORE_SET_PROPERTY_CONTAINER = 3225;

// Sent by the main window to every module.
constexpr unsigned MWI_LEVEL_CHANGED = 3571;
constexpr unsigned MWI_REINITIALIZE = 3588;

// Sent to the dealing desk by the automatic level switch: p1 the study action's event value.
constexpr unsigned MWI_AUTO_LEVEL_SWITCH = 3581;

// Manager selectors of corePropertyAddress.
constexpr int32_t ZQ_PROPERTY_ADDRESS_PROPERTY_MANAGER = 0;
constexpr int32_t ZQ_PROPERTY_ADDRESS_LEVELS_MANAGER = 1;

#pragma pack(push, 1)
// p1 of CORE_GET_MODULE_PROPERTY and CORE_SET_MODULE_PROPERTY: which property of which manager.
struct corePropertyAddress
{
    int32_t group;
    int32_t id;
    int32_t managerType; // ZQ_PROPERTY_ADDRESS_PROPERTY_MANAGER or ZQ_PROPERTY_ADDRESS_LEVELS_MANAGER
};
#pragma pack(pop)
static_assert(sizeof(corePropertyAddress) == 12, "corePropertyAddress layout");

// Event code and payload of the "HighlightActiveInstrumentEvent" a module emits.
constexpr int32_t ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT = 3230;
#pragma pack(push, 1)
struct coreHighlightInstrument
{
    char16_t instrument[255]; // cut at 255 units and padded with 0
    void* eventInterface;     // the sender's event interface
};
#pragma pack(pop)
static_assert(sizeof(coreHighlightInstrument) == 518, "coreHighlightInstrument layout");

#pragma pack(push, 1)
// p2 of CORE_PROPERTY_SERIALIZE and MWI_PROPERTIES_SERIALIZE.
struct SerializeType
{
    int32_t kind; // 0 in every sender
    int32_t save; // 1 save into the node, 0 load from it
};
#pragma pack(pop)
static_assert(sizeof(SerializeType) == 8, "SerializeType layout");
