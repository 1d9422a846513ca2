#pragma once

// Messages of the core's interface registry.

constexpr unsigned CORE_ADD_INTERFACE = 3000;
constexpr unsigned CORE_GET_INTERFACE = 3001;
constexpr unsigned CORE_GET_INTERFACE_COUNT = 3002;
constexpr unsigned CORE_GET_INFO_INTERFACE = 3012;
constexpr unsigned CORE_BROADCAST_TO_INTERFACES = 3176;
