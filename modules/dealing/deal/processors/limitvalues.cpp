#include "modules/dealing/deal/processors/limitvalues.h"

#include "common/settings/csettings.h"
#include "modules/dealing/deal/properties/properties.h"

namespace Deal {

void SetLimits(const Properties& properties, Common::CSettings& tree)
{
    tree.SetAttribute(QStringLiteral("IsSetTP"), int(properties.IsProfitLimitSet()));
    tree.SetAttribute(QStringLiteral("LimitTP"), SentProfitLimit(properties));
    tree.SetAttribute(QStringLiteral("IsSetSL"), int(properties.IsLossLimitSet()));
    tree.SetAttribute(QStringLiteral("LimitSL"), SentLossLimit(properties));
}

double SentProfitLimit(const Properties& properties)
{
    return properties.IsProfitLimitSet() ? properties.GetClassicProfitLimit() : 0.0;
}

double SentLossLimit(const Properties& properties)
{
    return properties.IsLossLimitSet() ? properties.GetClassicLossLimit() : 0.0;
}

} // namespace Deal
