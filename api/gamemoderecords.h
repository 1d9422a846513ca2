#pragma once

// The game and competition mode switch: the named events the core announces it on, their codes
// and the records that travel with them. The 3188 state record and the 18003 test record are in
// api/corerecords.h.

#include "api/corerecords.h"
#include "api/gamemodemessages.h"
#include "api/transportconfig.h"

// The game-mode server's interface triple.
constexpr const char* ZQ_GAME_MODE_SERVER_TYPE = "Windowcomponent";
constexpr const char* ZQ_GAME_MODE_SERVER_PROVIDER = "QUORVEL";
constexpr const char* ZQ_GAME_MODE_SERVER_NAME = "GameModeServer";

// Named events (ZQEvent text) and their codes. Every record has kind bits 0.
constexpr const char* ZQ_GAME_MODE_EVENT = "Quorvel Game Mode";
constexpr const char* ZQ_COMPETITION_MODE_EVENT = "Quorvel Competition Mode";

// Payload: a TransportConfig read from "gm.cfg" whose game file name is the full path.
constexpr int32_t ZQ_GAME_MODE_ON = 1001;
// Payload: a TransportConfig read from "transport.cfg" (the broker's addresses).
constexpr int32_t ZQ_GAME_MODE_OFF = 1002;
// No payload: sent just before ZQ_GAME_MODE_ON.
constexpr int32_t ZQ_GAME_MODE_PREPARE = 1003;
// Payload: the sender's coreStateCompetitionMode; receivers may set its result.
constexpr int32_t ZQ_COMP_MODE_ON = 2001;
// Payload: a TransportConfig read from "transport.cfg" (the broker's addresses).
constexpr int32_t ZQ_COMP_MODE_OFF = 2002;

#pragma pack(push, 1)

// p1 of 3196 and the payload of ZQ_COMP_MODE_ON.
struct coreStateCompetitionMode
{
    TransportConfig config; // zeroed and filled by the core from the "Competition ZqV1" node
    int32_t result;         // set by the receivers of the event; 1 means the switch failed
    char rest[2048];        // not touched by the core
};
static_assert(offsetof(coreStateCompetitionMode, result) == 8754, "coreStateCompetitionMode layout");
static_assert(sizeof(coreStateCompetitionMode) == 10806, "coreStateCompetitionMode layout");

#pragma pack(pop)
