#include "services/instruments/storage/tests/corefixture.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"

#include <cstring>

namespace {
CCore* CoreOf(void* core)
{
    return static_cast<CCore*>(core);
}
} // namespace

CoreFixture::CoreFixture(FixtureProbe probe)
{
    auto* core = new CCore;
    if (core->modules().AddModule(QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so"), nullptr) != 0) {
        delete core;
        return;
    }
    core->InicModuleFunction(&::SendMessage);
    core->modules().module(0)->receiveFunction()(
        nullptr, FIXTURE_SET_PROBE, reinterpret_cast<ZQ_WPARAM>(probe), 0);
    m_core = core;
}

CoreFixture::~CoreFixture()
{
    if (!m_core)
        return;
    CoreOf(m_core)->modules().module(0)->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
    delete CoreOf(m_core);
}

void* CoreFixture::Register(const char* type, const char* name, void* object)
{
    coreAddInterface r {};
    std::strcpy(r.type, type);
    std::strcpy(r.provider, "QUORVEL");
    std::strcpy(r.name, name);
    r.module = CoreOf(m_core)->modules().module(0);
    r.object = object;
    ::SendMessage(m_core, CORE_ADD_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&r), 0);
    return r.object;
}

void CoreFixture::Start()
{
    CoreOf(m_core)->RunStartObjects(0, nullptr);
}
