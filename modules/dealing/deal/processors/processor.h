#pragma once

#include <memory>

namespace Deal {

class DealSession;
class FixedPriceDealProcessor;
class InstantDealProcessor;
class Properties;

// The three request builders of a session, in the dialect the server announced when it was made.
class Processor
{
public:
    explicit Processor(DealSession* session);
    ~Processor();

    // An instant deal on an instant account, else a price request; true when it went out.
    bool StartDeal(const Properties& properties);
    bool FinishDeal(const Properties& properties);
    bool ChangeLimits(const Properties& properties);
    bool RequestQuoteForDeal(const Properties& properties);
    bool MakeInstantDeal(const Properties& properties);

    static InstantDealProcessor* CreateInstantDealProcessor(DealSession* session);
    static FixedPriceDealProcessor* CreateFixedPriceDealProcessor(DealSession* session);
    static FixedPriceDealProcessor* CreateChangingLimitDealProcessor(DealSession* session);

private:
    void CreateDealProcessors();

    DealSession* m_session;
    std::unique_ptr<InstantDealProcessor> m_instant;
    std::unique_ptr<FixedPriceDealProcessor> m_fixedPrice;
    std::unique_ptr<FixedPriceDealProcessor> m_changingLimit;
};

} // namespace Deal
