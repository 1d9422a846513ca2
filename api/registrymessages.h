#pragma once

// Messages of the core's interface registry.

constexpr unsigned CORE_ADD_INTERFACE = 3000;
constexpr unsigned CORE_GET_INTERFACE = 3001;
constexpr unsigned CORE_GET_INTERFACE_COUNT = 3002;
constexpr unsigned CORE_GET_INFO_INTERFACE = 3012;
// Inner message of 3176: p2 points to an int that an interface clears to keep the program open.
constexpr unsigned CORE_CAN_CLOSE_PROGRAM = 3175;
constexpr unsigned CORE_BROADCAST_TO_INTERFACES = 3176;
