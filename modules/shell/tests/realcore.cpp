/*
 * Keeps one core for the test process: Start loads the modules and brings them up, Send reaches
 * them, and Stop takes them down.
 */
#include "modules/shell/tests/realcore.h"

#include "core/api/coremessages.h"
#include "core/host/ccore.h"

#include <QCoreApplication>

#include <memory>

namespace RealCore {

namespace {
// Owned here; Start hands out a plain pointer that is valid until Stop.
std::unique_ptr<CCore> g_core;
}

void* Start(const QString& prefix, const QStringList& modules)
{
    g_core = std::make_unique<CCore>();
    g_core->folders().manager().SetPreffixData(prefix);
    for (const QString& module : modules) {
        // The first module that can't be added ends the start, before any module gets a message.
        if (g_core->modules().AddModule(module, nullptr) < 0)
            return nullptr;
    }
    g_core->InicModuleFunction(&::SendMessage);
    // The texts the modules register come back through the core's translator.
    QCoreApplication::installTranslator(g_core->localization().translator());
    g_core->modules().SendMessage(CORE_CREATE_INTERFACE, 0, 0);
    g_core->modules().SendMessage(CORE_START_MODULE, 0, 0);
    return g_core.get();
}

void Stop()
{
    if (!g_core)
        return;
    g_core->modules().SendMessage(CORE_STOP_MODULE, 0, 0);
    // The translator comes from the core, so the application must let go of it before the core is
    // destroyed.
    QCoreApplication::removeTranslator(g_core->localization().translator());
    g_core.reset();
}

int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ::SendMessage(object, message, p1, p2);
}

} // namespace RealCore
