#pragma once

#include <QString>

#include <memory>

namespace Common {

// The process's memory use, with named control points for a report.
class ProcessMemoryInfo
{
public:
    virtual qint64 GetPrivateBytes() const = 0;
    virtual qint64 GetWorkingSet() const = 0;
    virtual void AddControlPoint(const QString& name) = 0;
    virtual void ClearControlPoints() = 0;
    virtual QString GetReport() const = 0;
    virtual ~ProcessMemoryInfo() = default;

    static std::shared_ptr<ProcessMemoryInfo> CreateProcessMemoryInfo();
};

} // namespace Common
