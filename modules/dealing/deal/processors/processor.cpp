#include "modules/dealing/deal/processors/processor.h"

#include "modules/dealing/deal/processors/binaryfixedpricedealprocessor.h"
#include "modules/dealing/deal/processors/binaryinstantdealprocessor.h"
#include "modules/dealing/deal/processors/xmlfixedpricedealprocessor.h"
#include "modules/dealing/deal/processors/xmlinstantdealprocessor.h"
#include "modules/dealing/deal/session/dealsession.h"

namespace Deal {

Processor::Processor(DealSession* session)
    : m_session(session)
{
    CreateDealProcessors();
}

Processor::~Processor() = default;

void Processor::CreateDealProcessors()
{
    m_instant.reset(CreateInstantDealProcessor(m_session));
    m_fixedPrice.reset(CreateFixedPriceDealProcessor(m_session));
    m_changingLimit.reset(CreateChangingLimitDealProcessor(m_session));
}

bool Processor::StartDeal(const Properties& properties)
{
    if (m_session->IsInstant())
        return m_instant->MakeInstantDeal(properties);
    return m_fixedPrice->RequestQuoteForDeal(properties);
}

bool Processor::FinishDeal(const Properties& properties)
{
    return m_fixedPrice->MakeQuoteRequestDeal(properties);
}

bool Processor::ChangeLimits(const Properties& properties)
{
    return m_changingLimit->ChangeLimits(properties);
}

bool Processor::RequestQuoteForDeal(const Properties& properties)
{
    return m_fixedPrice->RequestQuoteForDeal(properties);
}

bool Processor::MakeInstantDeal(const Properties& properties)
{
    return m_instant->MakeInstantDeal(properties);
}

InstantDealProcessor* Processor::CreateInstantDealProcessor(DealSession* session)
{
    if (session->IsServerSupportFifthSign())
        return new XmlInstantDealProcessor(session);
    return new BinaryInstantDealProcessor(session);
}

FixedPriceDealProcessor* Processor::CreateFixedPriceDealProcessor(DealSession* session)
{
    if (session->IsServerSupportFifthSign() || session->IsServerSupportXagXau())
        return new XmlFixedPriceDealProcessor(session);
    return new BinaryFixedPriceDealProcessor(session);
}

FixedPriceDealProcessor* Processor::CreateChangingLimitDealProcessor(DealSession* session)
{
    return CreateFixedPriceDealProcessor(session);
}

} // namespace Deal
