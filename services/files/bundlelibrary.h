#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace Common {

// An entry point of a library the bundle maps on first use, `name` its path below the plug-in
// folder ("/Web/libZqWebWindows.so"): tried beside the plug-in this code is linked into, then in
// the PlugIns folder beside the executable, or only at `location` when one is given. The library
// stays mapped for the rest of the run. Null when no file gives the entry; each loader error is
// appended to `errors`.
QFunctionPointer ResolveBundleLibrary(
    const char* name, const char* entry, QStringList& errors, const QString& location = QString());

} // namespace Common
