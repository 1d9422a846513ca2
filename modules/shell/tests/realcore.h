#pragma once

// The real core of the hosts' test, kept apart: its headers and the framework's do not mix in
// one file.

#include "core/api/zqtypes.h"

#include <QString>
#include <QStringList>

namespace RealCore {

// Starts a core with its folders under `prefix` and the given modules, through interface
// creation and module start; the core handle, or null.
void* Start(const QString& prefix, const QStringList& modules);
void Stop();
// The core's bus, as the modules reach it.
int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

} // namespace RealCore
