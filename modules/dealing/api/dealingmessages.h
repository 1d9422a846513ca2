#pragma once

// Messages answered by the dealing interface ("DEALING", "QUORVEL", "VantorDealingQuorvel") and
// the codes of its named event "DealingEvent".

constexpr unsigned ZQDEALING_GET_COUNT_INSTR = 16026;
constexpr unsigned ZQDEALING_GET_LIST_INSTR = 16027;

// Codes of "DealingEvent".
constexpr int ZqDealingAddAccount = 16002;         // an account logged in; data: the account record
constexpr int ZqDealingDelAccount = 16003;         // an account logged out; data: the account record
constexpr int ZqDealingInstrumentsChanged = 16061; // the instruments of a session changed; data: the session

#define ZQ_DEALING_EVENT_NAME "DealingEvent"
