/*
 * Turns a library name and an entry name into a function pointer by trying an ordered list of
 * paths. A file that exists but does not give the entry adds its error text and the search goes
 * on, so `errors` can be non-empty even when a pointer is returned.
 */
#include "services/files/bundlelibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace Common {

namespace {

// Its address names the plug-in (or program) this code is linked into.
void Anchor() { }

QStringList Candidates(const char* name, const QString& location)
{
    if (!location.isEmpty())
        return { location };
    QStringList paths;
    Dl_info info {};
    // `name` brings its own leading slash, so it is appended directly to the folder.
    if (dladdr(reinterpret_cast<void*>(&Anchor), &info) && info.dli_fname)
        paths << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1String(name);
    paths << QCoreApplication::applicationDirPath() + QStringLiteral("/../PlugIns") + QLatin1String(name);
    return paths;
}

} // namespace

QFunctionPointer ResolveBundleLibrary(
    const char* name, const char* entry, QStringList& errors, const QString& location)
{
    for (const QString& path : Candidates(name, location)) {
        if (!QFileInfo::exists(path))
            continue;
        // Destroying a QLibrary does not unload it, so the returned pointer outlives this local
        // object.
        QLibrary library(path);
        if (const QFunctionPointer resolved = library.resolve(entry))
            return resolved;
        errors << library.errorString();
    }
    return nullptr;
}

} // namespace Common
