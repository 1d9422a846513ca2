/*
 * Declares the shared part of the margin queries and leaves the arithmetic to derived classes. The
 * base owns the calculators and walks the account; the protected virtual methods create a
 * calculator and feed it the figures in the units it needs. Initialize comes before the queries,
 * else the default calculator answers for every instrument.
 */
#pragma once

#include "modules/dealing/leverage/cleverageinitinterface.h"
#include "modules/dealing/leverage/cleverageinputinterface.h"
#include "modules/dealing/leverage/defaultmarginrequirementscalculator.h"
#include "modules/dealing/leverage/marginrequirementscalculator.h"

#include <map>
#include <memory>

namespace Leverage {

// Used deposit, free deposit and the largest lot of a deal, from per-instrument calculators
// over an account view; instruments without intervals use the default calculator.
class MarginInfoDeliverer
{
public:
    // A null input is accepted: used deposit is then 0 and no instrument has settings.
    explicit MarginInfoDeliverer(const std::shared_ptr<CLeverageInputInterface>& input);
    virtual ~MarginInfoDeliverer() = default;
    MarginInfoDeliverer(const MarginInfoDeliverer&) = delete;
    MarginInfoDeliverer& operator=(const MarginInfoDeliverer&) = delete;

    void Initialize(const CLeverageInitInterface& source);
    std::shared_ptr<MarginRequirementsCalculator> CreateInstrument(int id);
    bool IsExistMarginRequirementsSettings(int id) const;
    double GetUsedDeposit(double deposit) const;
    double GetUsedDeposit(double deposit, int id) const;
    double GetFreeDeposit(double deposit) const;
    // Shares its name with the protected virtual overload, so a derived class that overrides that
    // one hides this one unless it has a using declaration.
    double GetInstrumentMaxLot(int id, double deposit) const;
    void ClearData();
    std::shared_ptr<CLeverageInputInterface> GetLeverageInputInterface() const { return m_input; }

protected:
    virtual std::shared_ptr<MarginRequirementsCalculator> CreateMarginRequirementsCalculator(
        int instrumentId) const = 0;
    virtual double GetInstrumentMaxLot(const std::shared_ptr<MarginRequirementsCalculator>& calculator,
        double freeDeposit, double usedDeposit) const = 0;
    virtual double GetInstrumentMinDeposit(const std::shared_ptr<MarginRequirementsCalculator>& calculator,
        double lot, double deposit, double& axis) const = 0;

    // Needs a non-null input, since it dereferences the pointer unchecked.
    CLeverageInputInterface& Input() const { return *m_input; }

private:
    // The instrument's calculator when leverage is enabled and it holds intervals, else null.
    std::shared_ptr<MarginRequirementsCalculator> Settings(int id) const;
    // Does not refresh the input; callers run Update first.
    double UsedDeposit(double deposit) const;

    std::shared_ptr<CLeverageInputInterface> m_input;
    std::map<int, std::shared_ptr<MarginRequirementsCalculator>> m_calculators;
    DefaultMarginRequirementsCalculator m_default;
};

} // namespace Leverage
