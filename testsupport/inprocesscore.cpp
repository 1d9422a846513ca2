#include "testsupport/inprocesscore.h"

#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "core/host/ccore.h"

#include <QCoreApplication>

#include <cstring>

namespace ZqTest {

InProcessCore::InProcessCore()
    : m_core(std::make_unique<CCore>())
{
}

InProcessCore::~InProcessCore()
{
    Stop();
}

int InProcessCore::Load(const QStringList& modules, ZQ_SEND_MESSAGE send)
{
    for (const QString& module : modules) {
        if (m_core->modules().AddModule(module, nullptr) < 0)
            return -1;
    }
    m_core->InicModuleFunction(send ? send : &::SendMessage);
    QCoreApplication::installTranslator(m_core->localization().translator());
    m_translator = true;
    return m_core->CreateInterface(0, nullptr);
}

void InProcessCore::SetDataPrefix(const QString& prefix)
{
    m_core->folders().manager().SetPreffixData(prefix);
}

int InProcessCore::Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ::SendMessage(object, message, p1, p2);
}

void InProcessCore::StartObjects()
{
    m_core->RunStartObjects(0, nullptr);
}

bool InProcessCore::StartMainWindow()
{
    return m_core->RunStartMainWindow(0, nullptr) == 0;
}

void InProcessCore::Stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_translator)
        QCoreApplication::removeTranslator(m_core->localization().translator());
    m_core->RunStopObjects();
    // Widgets the modules handed to deleteLater go before their code is unloaded.
    QCoreApplication::sendPostedEvents();
    m_core->UnloadModules();
    m_core.reset();
}

void* InProcessCore::Interface(const char* type, const char* provider, const char* name) const
{
    if (!m_core)
        return nullptr;
    coreNameInterface query {};
    std::strncpy(query.type, type, sizeof query.type - 1);
    std::strncpy(query.provider, provider, sizeof query.provider - 1);
    std::strncpy(query.name, name, sizeof query.name - 1);
    void* handle = nullptr;
    query.count = 1;
    query.handles = &handle;
    return ::SendMessage(m_core.get(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&query), 0) == 0
        ? handle
        : nullptr;
}

} // namespace ZqTest
