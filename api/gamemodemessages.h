#pragma once

// Messages of the core's game and competition mode switch.

constexpr unsigned CORE_GAME_MODE_ON = 3188;
constexpr unsigned CORE_GAME_MODE_OFF = 3189;
constexpr unsigned CORE_COMP_MODE_ON = 3196;
constexpr unsigned CORE_COMP_MODE_OFF = 3197;
// Sent by the core to the ("Windowcomponent", "QUORVEL", "GameModeServer") interface; p1 is a
// coreGameModeTestFile whose ok byte the server sets when the file can be played.
constexpr unsigned GAME_MODE_TEST_FILE = 18003;
