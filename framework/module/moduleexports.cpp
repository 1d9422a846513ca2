#include "framework/module/moduleexports.h"

#include "framework/wrappers/ccoremodulewrapper.h"

#include <QByteArray>

int zqModuleBoundaryFailure(const char* entry, const std::exception* error)
{
    try {
        CModule* module = GetModule();
        const QByteArray source = module ? module->GetModuleName().toLocal8Bit() : QByteArray("module");
        QByteArray text = QByteArray("Unknown throw in <") + source + "> at " + entry;
        if (error)
            text += QByteArray(": ") + error->what();
        CCoreModuleWrapper().CoreOutToLogfile(text.data(), const_cast<char*>(source.constData()));
    } catch (...) {
        // Nothing more can be reported from here.
    }
    return 1;
}
