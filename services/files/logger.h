#pragma once

#include <QString>

namespace Common {

// The deliverable's logger: hands texts to the module log with a fixed type and level each.
class Logger
{
public:
    static Logger& GetInstance();

    void LogTrace(const QString& text) const;
    void LogInfo(const QString& text) const;
    void LogUserWarning(const QString& text) const;
    void LogError(const QString& text) const;
    void LogFatalError(const QString& text) const;

private:
    Logger() = default;
};

} // namespace Common
