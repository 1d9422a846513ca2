#pragma once

#include <memory>

class CoreLog;

// Writes what the readers and savers of the user's files report (the "zq.files" category:
// files set aside, saves that failed) into the core's log, wherever in the process it comes
// from; every message still goes on to the handler before. One log at a time; none stops it.
namespace FileEventsLog {
void Attach(const std::shared_ptr<CoreLog>& log);
void Detach(const CoreLog* log);
} // namespace FileEventsLog
