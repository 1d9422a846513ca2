#pragma once

#include <cstdint>

// Type and level of a log line as the core log knows them, and the module side's own kind code.
enum coreLogMsgType : int32_t {
    LogTypeInfo = 0,
    LogTypeError = 1,
};

enum coreLogMsgLevel : int32_t {
    LogLevel0 = 0,
    LogLevel1 = 1,
    LogLevel2 = 2,
    LogLevel3 = 3,
    LogLevel4 = 4,
    LogLevel5 = 5,
};

enum eLogMsgType : int32_t {
    LogKindNone = 0,
    LogKindThrow = 5,
};
