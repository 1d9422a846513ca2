/*
 * Works out how much of an account's deposit its positions bind, what stays free and how large a
 * deal the rest allows. Initialize fills a map of per-instrument calculators from a table of
 * intervals. The queries first refresh the account view, then UsedDeposit walks the positions and
 * takes for each the calculator that Settings finds, or the default one. Only the calculators are
 * kept between calls; the sums are made anew each time.
 */
#include "modules/dealing/leverage/margininfodeliverer.h"

#include "common/numbers/numbers.h"

namespace Leverage {

MarginInfoDeliverer::MarginInfoDeliverer(const std::shared_ptr<CLeverageInputInterface>& input)
    : m_input(input)
{
}

void MarginInfoDeliverer::Initialize(const CLeverageInitInterface& source)
{
    // Cleared before the iterator is asked for, so a source that gives none leaves no instrument
    // with intervals.
    m_calculators.clear();
    const std::shared_ptr<CLeverageInitInterface::Iterator> it = source.GetIterator();
    if (!it)
        return;
    for (; it->IsValid(); it->GoToNext())
        CreateInstrument(it->GetCurrentInstrumentId())->AddLeverage(it->GetCurrentIntervalSettings());
}

std::shared_ptr<MarginRequirementsCalculator> MarginInfoDeliverer::CreateInstrument(int id)
{
    // The lookup adds a null entry for a new id and the reference fills it in place; a known id
    // keeps its calculator, so several rows of one instrument gather in it.
    std::shared_ptr<MarginRequirementsCalculator>& slot = m_calculators[id];
    if (!slot)
        slot = CreateMarginRequirementsCalculator(id);
    return slot;
}

std::shared_ptr<MarginRequirementsCalculator> MarginInfoDeliverer::Settings(int id) const
{
    if (!m_input || !m_input->IsLeverageEnable())
        return nullptr;
    const auto found = m_calculators.find(id);
    if (found == m_calculators.end() || !found->second || found->second->IsEmpty())
        return nullptr;
    return found->second;
}

bool MarginInfoDeliverer::IsExistMarginRequirementsSettings(int id) const
{
    return Settings(id) != nullptr;
}

double MarginInfoDeliverer::UsedDeposit(double deposit) const
{
    if (!m_input)
        return 0;
    // One axis runs through the whole walk, so the order of positions counts: a position starts in
    // the tiers where the one before it stopped.
    double axis = 0;
    double sum = 0;
    for (int i = 0; i < m_input->GetPositionCount(); ++i) {
        const int id = m_input->GetPositionInstrumentIndicator(static_cast<unsigned long>(i));
        const double lot = std::fabs(m_input->GetPositionLot(static_cast<unsigned long>(i)));
        const std::shared_ptr<MarginRequirementsCalculator> calculator = Settings(id);
        sum += calculator ? GetInstrumentMinDeposit(calculator, lot, deposit, axis)
                          : m_default.GetMinDeposit(lot, deposit, axis);
    }
    return sum;
}

double MarginInfoDeliverer::GetUsedDeposit(double deposit) const
{
    if (m_input)
        m_input->Update();
    return UsedDeposit(deposit);
}

double MarginInfoDeliverer::GetUsedDeposit(double deposit, int id) const
{
    if (m_input)
        m_input->Update(static_cast<unsigned char>(id));
    return UsedDeposit(deposit);
}

double MarginInfoDeliverer::GetFreeDeposit(double deposit) const
{
    const double free = deposit - GetUsedDeposit(deposit);
    return free > 0 ? free : 0.0;
}

double MarginInfoDeliverer::GetInstrumentMaxLot(int id, double deposit) const
{
    if (m_input)
        m_input->Update(static_cast<unsigned char>(id));
    // The view was refreshed just above, so the sum is taken without a second Update.
    const double used = UsedDeposit(deposit);
    double free = deposit - used;
    if (Common::double_le(free, 0))
        free = 0;
    const std::shared_ptr<MarginRequirementsCalculator> calculator = Settings(id);
    return calculator ? GetInstrumentMaxLot(calculator, free, used) : m_default.GetMaxLot(free, used);
}

void MarginInfoDeliverer::ClearData()
{
    m_calculators.clear();
}

} // namespace Leverage
