#pragma once

#include "modules/dealing/leverage/cleverageinitinterface.h"
#include "modules/dealing/protocol/cidsstreampacket.h"

namespace Leverage {

// The leverage intervals of frame 205: a record count, then records of instrument id (u8),
// interval start (i32) and leverage (i32). A count past the body stops at the last whole
// record.
class CIdsVantorLeverageInitInterface : public CLeverageInitInterface
{
public:
    enum { RecordSize = 9 };

    explicit CIdsVantorLeverageInitInterface(const CIdsStreamPacket& packet);

    std::shared_ptr<Iterator> GetIterator() const override;
    virtual unsigned long GetIntervalsCount() const;
    virtual int GetIntervalInstrumentId(unsigned long index) const;
    virtual double GetIntervalStart(unsigned long index) const;
    // The next record's start when it belongs to the same instrument, else 2147483647.
    virtual double GetIntervalStop(unsigned long index) const;
    virtual int GetIntervalLeverage(unsigned long index) const;
    virtual int GetIntervalMarginRequirement(unsigned long index) const;
    // The first record's bytes; null without records.
    const char* GetLeverageList() const;

    class Iterator : public CLeverageInitInterface::Iterator
    {
    public:
        explicit Iterator(const CIdsVantorLeverageInitInterface& source)
            : m_source(source)
        {
        }
        bool IsValid() const override { return m_index < m_source.GetIntervalsCount(); }
        int GetCurrentInstrumentId() const override { return m_source.GetIntervalInstrumentId(m_index); }
        CLeverageItem GetCurrentIntervalSettings() const override;
        void GoToNext() override { ++m_index; }

    private:
        const CIdsVantorLeverageInitInterface& m_source;
        unsigned long m_index = 0;
    };

private:
    CIdsStreamPacket m_packet;
    unsigned long m_count = 0;
};

} // namespace Leverage
