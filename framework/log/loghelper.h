#pragma once

#include "framework/log/baselog.h"

// Reaches the module object's log from any code of the library.
class LogHelper
{
public:
    static BaseLog* GetLog();
    static void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text);
    static void Create(const QString& name, eLogMsgType kind, unsigned size);
    static void Create(char* name, ZQ_SEND_MESSAGE send, void* core, eLogMsgType kind);
    static void Create(const QString& name, ZQ_SEND_MESSAGE send, void* core);
};
