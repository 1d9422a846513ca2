#pragma once

// The objects behind 3236 and 3237: a module's observer of the core's instruments manager and
// the instruments it is shown. Both sides are in one process; the manager calls the observer
// directly, on the GUI thread, from inside its update.

#include "api/dealingrecords.h"
#include "api/instrumentrecords.h"

#include <utility>
#include <vector>

namespace Common {

// One instrument of the manager's list. The pointer stays valid while the instrument is in
// the list; a removed instrument is destroyed right after its removal notice.
class InstrumentInfo
{
public:
    virtual int GetInstrumentId() const = 0;
    virtual zqdInstrum GetDealingInfo() const = 0;
    virtual coreNameInstrument GetInstrumentName() const = 0;
    virtual ~InstrumentInfo() = default;
};

// A position in the manager's list and the instrument there.
typedef std::pair<int, const InstrumentInfo*> InstrumentPosition;
typedef std::vector<InstrumentPosition> InstrumentPositions;

// p1 of 3236 and 3237. An observer must not subscribe or unsubscribe from inside a notice.
class InstrumentsManagerObserver
{
public:
    // Each position is the instrument's place right after its insertion, so inserting the
    // pairs one after another reproduces the manager's order.
    virtual void OnAppendInstruments(const InstrumentPositions& instruments) = 0;
    // Positions are 0; drop the pointers during the call.
    virtual void OnRemoveInstruments(const InstrumentPositions& instruments) = 0;
    // The manager keeps the record an instrument was made from, so it sends no updates.
    virtual void OnUpdateInstruments(const InstrumentPositions& instruments) = 0;
    virtual ~InstrumentsManagerObserver() = default;
};

} // namespace Common
