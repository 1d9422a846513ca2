#pragma once

#include "common/settings/csettings.h"
#include "modules/dealing/leverage/cleverageinitinterface.h"

namespace Leverage {

// The leverage intervals of the margin-calculation message: "IntervalList" of "IntervalItem"
// ("RangeOf", "RangeTo"), each with an "InstrumentList" of "InstrumentItem" ("InstrId",
// "Leverage", "MarginRequirement"). The tree must outlive the source and its iterators.
class CIdsVantorXmlLeverageInitInterface : public CLeverageInitInterface
{
public:
    explicit CIdsVantorXmlLeverageInitInterface(const Common::CSettings& root)
        : m_root(root)
    {
    }

    std::shared_ptr<CLeverageInitInterface::Iterator> GetIterator() const override;

    // Entries in document order; an interval without instruments is passed over, so the
    // intervals after it still count.
    class Iterator : public CLeverageInitInterface::Iterator
    {
    public:
        explicit Iterator(const CIdsVantorXmlLeverageInitInterface& source);
        bool IsValid() const override { return !m_instrument.IsDummy(); }
        int GetCurrentInstrumentId() const override;
        CLeverageItem GetCurrentIntervalSettings() const override;
        void GoToNext() override;

    private:
        // From the current interval on, the first that has an instrument.
        void SettleOnInstrument();

        Common::CSettings m_interval;
        Common::CSettings m_instrument;
    };

private:
    const Common::CSettings& m_root;
};

} // namespace Leverage
