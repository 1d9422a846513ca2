#pragma once

namespace Common {
class CSettings;
}

namespace Deal {

class Properties;

// "IsSetTP", "LimitTP", "IsSetSL", "LimitSL" in this order.
void SetLimits(const Properties& properties, Common::CSettings& tree);
// The classic limit values the binary requests carry without a set flag: 0 when not set.
double SentProfitLimit(const Properties& properties);
double SentLossLimit(const Properties& properties);

} // namespace Deal
