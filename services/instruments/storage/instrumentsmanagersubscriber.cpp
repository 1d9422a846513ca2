/*
 * Registers the object with the core on construction, removes it on destruction, and passes each
 * list in between to the matching callback.
 */
#include "services/instruments/storage/instrumentsmanagersubscriber.h"

#include "api/coremessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace Common {

namespace {
// Takes the base pointer, so the number sent is the address of the observer interface that the
// core calls; both messages must carry the same one.
ZQ_WPARAM Param(InstrumentsManagerObserver* observer)
{
    return reinterpret_cast<ZQ_WPARAM>(observer);
}
} // namespace

InstrumentsManagerSubscriber::InstrumentsManagerSubscriber(Callback append, Callback remove, Callback update)
    : m_append(std::move(append))
    , m_remove(std::move(remove))
    , m_update(std::move(update))
{
    CCoreModuleWrapper().SendCoreMessageWrap(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, Param(this), 0);
}

InstrumentsManagerSubscriber::~InstrumentsManagerSubscriber()
{
    // Runs before the callbacks are destroyed, as members go only after the destructor's body.
    CCoreModuleWrapper().SendCoreMessageWrap(CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER, Param(this), 0);
}

void InstrumentsManagerSubscriber::OnAppendInstruments(const InstrumentPositions& instruments)
{
    // Calling an empty std::function would throw, so a missing callback means that the list is
    // ignored.
    if (m_append)
        m_append(instruments);
}

void InstrumentsManagerSubscriber::OnRemoveInstruments(const InstrumentPositions& instruments)
{
    if (m_remove)
        m_remove(instruments);
}

void InstrumentsManagerSubscriber::OnUpdateInstruments(const InstrumentPositions& instruments)
{
    if (m_update)
        m_update(instruments);
}

} // namespace Common
