#pragma once

namespace Leverage {

// One leverage interval of an instrument: [start, stop) on the tier axis.
class CLeverageItem
{
public:
    CLeverageItem(double start, double stop, int leverage, int marginRequirement);

    double GetStart() const { return m_start; }
    double GetStop() const { return m_stop; }
    int GetLeverage() const { return m_leverage; }
    int GetMarginRequirement() const { return m_marginRequirement; }
    void Swap(CLeverageItem& other);

private:
    double m_start;
    double m_stop;
    int m_leverage;
    int m_marginRequirement;
};

} // namespace Leverage
