#pragma once

#include <vector>

namespace IdsModule {

// Coarser round steps for larger lots: a lot up to a rule's threshold rounds to its step.
class RoundingRules
{
public:
    struct RoundingRule
    {
        RoundingRule(long long threshold, long long step)
            : threshold(threshold)
            , step(step)
        {
        }
        long long threshold;
        long long step;
    };

    RoundingRules(long long step, long long maxLotPerDeal);

    void Fill(long long step, long long maxLotPerDeal);
    // False, with `step` untouched, when the lot is above every threshold.
    bool GetRoundStep(long long lot, long long& step) const;
    const std::vector<RoundingRule>& Rules() const { return m_rules; }

private:
    std::vector<RoundingRule> m_rules;
};

} // namespace IdsModule
