/*
 * Forwards each text to LogHelper with a type and level fixed by the method called. The single
 * instance is created on first use and has no fields, so the calls share no state here.
 */
#include "services/files/logger.h"

#include "framework/log/loghelper.h"

namespace Common {

Logger& Logger::GetInstance()
{
    // Function-local statics are initialised once, under the compiler's own lock.
    static Logger instance;
    return instance;
}

void Logger::LogTrace(const QString& text) const
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel0, text);
}

void Logger::LogInfo(const QString& text) const
{
    LogHelper::ShowLogInfo(LogTypeInfo, LogLevel2, text);
}

void Logger::LogUserWarning(const QString& text) const
{
    // Logged with the same type as LogInfo; only the level, 3 against 2, tells the two apart.
    LogHelper::ShowLogInfo(LogTypeInfo, LogLevel3, text);
}

void Logger::LogError(const QString& text) const
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel4, text);
}

void Logger::LogFatalError(const QString& text) const
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5, text);
}

} // namespace Common
