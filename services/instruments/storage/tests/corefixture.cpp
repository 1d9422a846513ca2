/*
 * Loads one fixture module into an in-process core and routes that module's messages to the test's
 * probe. Objects registered here belong to that module, so their messages reach the probe too.
 */
#include "services/instruments/storage/tests/corefixture.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"

#include <cstring>

CoreFixture::CoreFixture(FixtureProbe probe)
{
    auto core = std::make_unique<ZqTest::InProcessCore>();
    if (core->Load({ QStringLiteral(ZQ_FIXTURE_DIR "/libFixtureAlpha.so") }) < 0)
        return;
    (*core)->modules().module(0)->receiveFunction()(
        nullptr, FIXTURE_SET_PROBE, reinterpret_cast<ZQ_WPARAM>(probe), 0);
    // Set only after a successful load, so IsValid tells whether the constructor got this far.
    m_core = std::move(core);
}

CoreFixture::~CoreFixture()
{
    // The probe is cleared while the module is still loaded, since m_core is destroyed after this
    // body.
    if (!m_core)
        return;
    (*m_core)->modules().module(0)->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
}

void* CoreFixture::Handle() const
{
    return m_core ? m_core->get() : nullptr;
}

void* CoreFixture::Register(const char* type, const char* name, void* object)
{
    coreAddInterface r {};
    std::strcpy(r.type, type);
    std::strcpy(r.provider, "QUORVEL");
    std::strcpy(r.name, name);
    r.module = (*m_core)->modules().module(0);
    r.object = object;
    ::SendMessage(Handle(), CORE_ADD_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&r), 0);
    return r.object;
}

void CoreFixture::Start()
{
    m_core->StartObjects();
}
