/*
 * Counts nested scopes in g_depth and reports to the core only when the count leaves zero or
 * returns to it.
 */
#include "framework/module/loadingstate.h"

#include "api/corerecords.h"
#include "api/modulemessages.h"
#include "framework/module/cmodule.h"

namespace {
// Scopes alive in this module; GUI thread only.
int g_depth = 0;
} // namespace

LoadingState::LoadingState()
{
    // Two nested scopes take the depth 0, 1, 2, 1, 0; only the first and last steps send a
    // message.
    if (g_depth++ == 0)
        SetState(true);
}

LoadingState::~LoadingState()
{
    if (--g_depth == 0)
        SetState(false);
}

void LoadingState::SetState(bool loading)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    coreStateLoading state { loading ? 1 : 0, 0 };
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_SYSTEM_IS_LOADING, reinterpret_cast<ZQ_WPARAM>(&state), 0);
}
