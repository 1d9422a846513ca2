/*
 * Finds the quotes table through the current module's interface lookup, giving a null handle
 * without a module, and sends it the request to fill default instruments.
 */
#include "services/instruments/storage/quotesmodulewrapper.h"

#include "api/quotesmessages.h"
#include "framework/module/cmodule.h"

namespace Common {

void* QuotesModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("Windowcomponent", "QuoteVantorTable", "QUORVEL") : nullptr;
}

bool QuotesModuleWrapper::FillTableDefaultInstruments() const
{
    return SendMessageWrap(MWI_FILL_DEFAULT_INSTRUMENTS, reinterpret_cast<ZQ_WPARAM>(m_object), 0);
}

} // namespace Common
