#include "modules/dealing/deal/lot/roundingrules.h"

namespace IdsModule {

RoundingRules::RoundingRules(long long step, long long maxLotPerDeal)
{
    Fill(step, maxLotPerDeal);
}

void RoundingRules::Fill(long long step, long long)
{
    m_rules.clear();
    if (step == 0)
        return;
    m_rules.emplace_back(10 * step, step);
    m_rules.emplace_back(100 * step, 5 * step);
    m_rules.emplace_back(1000 * step, 10 * step);
    m_rules.emplace_back(10000 * step, 100 * step);
    m_rules.emplace_back(100000 * step, 1000 * step);
}

bool RoundingRules::GetRoundStep(long long lot, long long& step) const
{
    for (const RoundingRule& rule : m_rules) {
        if (rule.threshold >= lot) {
            step = rule.step;
            return true;
        }
    }
    return false;
}

} // namespace IdsModule
