#pragma once

// Messages of the core's log.

constexpr unsigned CORE_OUT_TO_LOGFILE = 3129;
