#pragma once

#include "api/levelcheck.h"

#include <QString>

namespace DelayLevel {

// The shell's answer to a delayed level check, copied from its record.
class Manager
{
public:
    explicit Manager(const void* callback);

    // Calls the shell; an empty callback is logged and skipped.
    void DelayEvent(void* handle, CallbackStatus status, const QString& text) const;

private:
    DelayedLevelCheckCallback m_callback;
};

} // namespace DelayLevel
