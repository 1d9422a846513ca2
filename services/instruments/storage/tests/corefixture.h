#pragma once

// A real core in this process with one fixture module loaded; kept apart from the test so that
// the core's headers and the module framework's never meet in one file.

#include "api/zqtypes.h"
#include "core/tests/fixtures/fixtureprobe.h"
#include "testsupport/inprocesscore.h"

#include <memory>

class CoreFixture
{
public:
    // Loads the fixture module and hands it the probe that answers for it.
    explicit CoreFixture(FixtureProbe probe);
    ~CoreFixture();
    CoreFixture(const CoreFixture&) = delete;
    CoreFixture& operator=(const CoreFixture&) = delete;

    bool IsValid() const { return m_core != nullptr; }
    void* Handle() const;
    // Registers an object of the fixture module; the interface handle.
    void* Register(const char* type, const char* name, void* object);
    void Start();

private:
    std::unique_ptr<ZqTest::InProcessCore> m_core;
};
