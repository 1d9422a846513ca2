#pragma once

#include "modules/dealing/leverage/cleverageinitinterface.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"

#include <memory>
#include <vector>

namespace Common {
class CSettings;
}

namespace Leverage {

// The game's fixed leverage table: two intervals of bound deposit, currencies by leverage and
// the metals by a fixed requirement.
class GMXmlLeverageInitInterface : public CLeverageInitInterface
{
public:
    struct Instrument
    {
        int32_t InstrId;
        int32_t Leverage;
        int32_t MarginRequirement;
    };
    struct Interval
    {
        double RangeOf;
        double RangeTo;
        std::vector<Instrument> Instruments;
    };
    typedef std::vector<Interval> IntervalsStorage;

    explicit GMXmlLeverageInitInterface(const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments);

    std::shared_ptr<Iterator> GetIterator() const override;
    void SaveTo(Common::CSettings& node) const;

private:
    void AddEntry(double rangeOf, double rangeTo, const Instrument& entry);

    std::shared_ptr<IntervalsStorage> m_storage;
};

} // namespace Leverage
