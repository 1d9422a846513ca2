/*
 * Declares an observer that hands the core's three kinds of instrument list to functions, so that
 * its user need not derive from the interface.
 */
#pragma once

#include "api/instrumentsmanagerrecords.h"

#include <functional>

namespace Common {

// Follows the core's instruments manager for as long as it lives.
class InstrumentsManagerSubscriber : public InstrumentsManagerObserver
{
public:
    using Callback = std::function<void(const InstrumentPositions&)>;

    // Each callback may be null. Whatever the callbacks capture must outlive this object.
    InstrumentsManagerSubscriber(Callback append, Callback remove, Callback update);
    ~InstrumentsManagerSubscriber() override;

    void OnAppendInstruments(const InstrumentPositions& instruments) override;
    void OnRemoveInstruments(const InstrumentPositions& instruments) override;
    void OnUpdateInstruments(const InstrumentPositions& instruments) override;

private:
    Callback m_append;
    Callback m_remove;
    Callback m_update;
};

} // namespace Common
