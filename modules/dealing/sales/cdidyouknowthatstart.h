#pragma once

#include "modules/dealing/sales/cdidyouknowthat.h"

namespace auto_sales {

// The did-you-know tip of the first start, numbered by the session.
class CDidYouKnowThatStart : public CDidYouKnowThat
{
public:
    CDidYouKnowThatStart();
    bool DoCheck(const CTraderData& record) override;
    // The tip the start record named.
    int GetId(bool) const override { return tipId; }

private:
    int tipId = -1;
};

} // namespace auto_sales
