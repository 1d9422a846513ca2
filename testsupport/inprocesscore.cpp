/*
 * Takes a real CCore through one life in the test's process: Load brings in the modules and
 * creates their interfaces, the start calls follow, and Stop ends the run and destroys the core.
 * Interface finds a handle by sending CORE_GET_INTERFACE over the bus, and Object unwraps it.
 * Record is static, so it reaches its log through s_current, which the constructor sets.
 */
#include "testsupport/inprocesscore.h"

#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "core/host/ccore.h"
#include "core/registry/cinterfacemodule.h"

#include <QCoreApplication>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

namespace ZqTest {

InProcessCore* InProcessCore::s_current = nullptr;

// m_xerces is declared before m_core, so Xerces is up before CCore is constructed and goes down
// after it.
InProcessCore::XercesUse::XercesUse()
{
    xercesc::XMLPlatformUtils::Initialize("en_US");
}

InProcessCore::XercesUse::~XercesUse()
{
    xercesc::XMLPlatformUtils::Terminate();
}

InProcessCore::InProcessCore()
    : m_core(std::make_unique<CCore>())
{
    s_current = this;
}

InProcessCore::~InProcessCore()
{
    Stop();
    // A core made later has already replaced the pointer, and must keep it.
    if (s_current == this)
        s_current = nullptr;
}

int InProcessCore::Load(const QStringList& modules, ZQ_SEND_MESSAGE send)
{
    for (const QString& module : modules) {
        if (m_core->modules().AddModule(module, nullptr) < 0)
            return -1;
    }
    m_core->InicModuleFunction(send ? send : &::SendMessage);
    QCoreApplication::installTranslator(m_core->localization().translator());
    // Set only once the translator is installed; a Load that fails at AddModule leaves Stop
    // nothing to remove.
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

int InProcessCore::Record(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    InProcessCore* core = s_current;
    if (!core)
        return ::SendMessage(object, message, p1, p2);
    const Message sent = core->m_log.record(object, message, p1, p2);
    const int answer = ::SendMessage(object, message, p1, p2);
    // Handling the message may have ended this core, so the pointer is compared before it is used
    // again.
    if (s_current == core)
        core->m_log.answered(sent);
    return answer;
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
    // Set first, so that a Stop reached from within the shutdown returns at once.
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
    // Zeroed, and each copy stops one byte short, so a name too long is cut but still terminated.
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

void* InProcessCore::Object(const char* type, const char* provider, const char* name) const
{
    void* handle = Interface(type, provider, name);
    return handle ? static_cast<CInterfaceModule*>(handle)->object() : nullptr;
}

} // namespace ZqTest
