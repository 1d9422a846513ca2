#pragma once

#include "services/files/processmemoryinfo.h"

namespace Common {

// This platform measures nothing: both sizes are -1 and the report is empty.
class DummyProcessMemoryInfo : public ProcessMemoryInfo
{
public:
    qint64 GetPrivateBytes() const override { return -1; }
    qint64 GetWorkingSet() const override { return -1; }
    void AddControlPoint(const QString&) override { }
    void ClearControlPoints() override { }
    QString GetReport() const override { return QString(); }
};

} // namespace Common
