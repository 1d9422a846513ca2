/*
 * Each call looks the module object up afresh and does nothing, or answers null, when there is no
 * module or log.
 */
#include "framework/log/loghelper.h"

#include "framework/module/cmodule.h"

BaseLog* LogHelper::GetLog()
{
    CModule* module = GetModule();
    return module ? module->GetLog() : nullptr;
}

void LogHelper::ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text)
{
    // Going through the module instead of GetLog puts the line under the module's mutex.
    if (CModule* module = GetModule())
        module->ShowLogInfo(type, level, text);
}

void LogHelper::Create(const QString& name, eLogMsgType kind, unsigned size)
{
    if (BaseLog* log = GetLog())
        log->Create(name, kind, size);
}

void LogHelper::Create(char* name, ZQ_SEND_MESSAGE send, void* core, eLogMsgType kind)
{
    if (BaseLog* log = GetLog())
        log->Create(name, send, core, kind);
}

void LogHelper::Create(const QString& name, ZQ_SEND_MESSAGE send, void* core)
{
    if (BaseLog* log = GetLog())
        log->Create(name, send, core);
}
