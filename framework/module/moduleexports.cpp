/*
 * Turns an exception stopped at an exported entry point into a log line naming the module and the
 * entry, and into the return value 1.
 */
#include "framework/module/moduleexports.h"

#include "framework/wrappers/ccoremodulewrapper.h"

#include <QByteArray>

#include <cstdio>

int zqModuleBoundaryFailure(const char* entry, const std::exception* error)
{
    try {
        // GetModule() can throw again here if creating the module was what failed; the outer catch
        // then ends it.
        CModule* module = GetModule();
        const QByteArray source = module ? module->GetModuleName().toLocal8Bit() : QByteArray("module");
        QByteArray text = QByteArray("Unknown throw in <") + source + "> at " + entry;
        if (error)
            text += QByteArray(": ") + error->what();
        CCoreModuleWrapper().CoreOutToLogfile(text.data(), const_cast<char*>(source.constData()));
    } catch (...) {
        // The log itself failed: standard error is all that is left.
        std::fprintf(stderr, "Unknown throw at %s; the log failed too\n", entry ? entry : "?");
    }
    return 1;
}
