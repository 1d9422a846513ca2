#pragma once

#include <QString>

namespace Deal {

class DealSession;
class Properties;

// The session every processor sends through.
class CommonDealProcessor
{
public:
    explicit CommonDealProcessor(DealSession* session)
        : m_session(session)
    {
    }
    virtual ~CommonDealProcessor() = default;

    DealSession* GetIdsObject() const { return m_session; }
    // -1 when the session does not know the record's instrument.
    int GetInstrumentPrecision(const Properties& properties) const;
    // The rate as a price with the instrument's precision as the number of decimals.
    QString GetPrice(const Properties& properties) const;

private:
    DealSession* m_session;
};

} // namespace Deal
