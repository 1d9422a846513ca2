#pragma once

#include "modules/dealing/deal/processors/instantdealprocessor.h"

#include <QByteArray>

struct idsInstantExec;

namespace Deal {

// Packet 190.
class BinaryInstantDealProcessor : public InstantDealProcessor
{
public:
    using InstantDealProcessor::InstantDealProcessor;
    bool MakeInstantDeal(const Properties& properties) override;

    // The 48-byte body.
    static QByteArray Body(const idsInstantExec& record);
};

} // namespace Deal
