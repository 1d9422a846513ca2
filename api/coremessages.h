#pragma once

// Message ids of the core host itself. Each core subsystem declares its own ids in its header;
// this one includes them all, so a module sees the whole core vocabulary with one include.

#include "api/brandingmessages.h"
#include "api/configmessages.h"
#include "api/dataitemmessages.h"
#include "api/eventmessages.h"
#include "api/foldermessages.h"
#include "api/gamemodemessages.h"
#include "api/languagemessages.h"
#include "api/logmessages.h"
#include "api/modulemessages.h"
#include "api/propertymessages.h"
#include "api/registrymessages.h"
#include "api/uiservicemessages.h"
#include "api/undomessages.h"
#include "api/xmlmessages.h"

constexpr unsigned CORE_GET_CORE_CODE = 3136;
constexpr unsigned CORE_GET_RUN_MODE = 3198;
constexpr unsigned CORE_NOOP = 3199;
// 3200-3203 and 3205 are answered 1 with nothing done.
constexpr unsigned CORE_UNSUPPORTED_FIRST = 3200;
constexpr unsigned CORE_UNSUPPORTED_LAST = 3203;
constexpr unsigned CORE_UNSUPPORTED_OTHER = 3205;
constexpr unsigned CORE_GET_DELTA_TIME = 3235;
// Seen by the core's instruments manager before the switch.
constexpr unsigned CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER = 3236;
constexpr unsigned CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER = 3237;
