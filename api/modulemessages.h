#pragma once

// Messages of the core's module list: the life cycle the core broadcasts to every module, the
// module descriptors and the broadcasts it relays.

constexpr unsigned CORE_GET_MODULE_INFOS = 3003;
constexpr unsigned CORE_START_MODULE = 3004;
constexpr unsigned CORE_STOP_MODULE = 3005;
constexpr unsigned CORE_START_MAIN_WINDOW = 3006;
constexpr unsigned CORE_CREATE_INTERFACE = 3007;
constexpr unsigned CORE_SYSTEM_IS_LOADING = 3062;
constexpr unsigned CORE_MAIN_WINDOW_IS_LOADING = 3066;
constexpr unsigned CORE_GET_COUNT_MODULE_INFOS = 3075;
constexpr unsigned CORE_MAIN_WINDOW_IS_CLOSING = 3081;
constexpr unsigned CORE_BROADCAST_MESSAGE = 3083;
constexpr unsigned CORE_CHANGE_GLOBAL_PARAMETERS = 3115;

// Sent to a module's interface: the property dialog of one of its objects, with the owner's own
// record (indShowPropertyDialog, lsPropertyDialog).
constexpr unsigned CORE_SHOW_PROPERTY_DIALOG = 3211;
