/*
 * Runs a record past the rules in insertion order and posts an event for a firing, whose index
 * leads the answer back through At().
 */
#include "modules/dealing/sales/clistautosales.h"

#include "modules/dealing/sales/csalesevent.h"
#include "modules/dealing/sales/ctraderdata.h"

#include <QCoreApplication>

namespace auto_sales {

void CListAutoSales::Init(bool on)
{
    for (const auto& scenario : m_scenarios)
        scenario->Init(on);
}

void CListAutoSales::DoCheck(const CTraderData& record, QObject* receiver)
{
    for (size_t i = 0; i < m_scenarios.size(); ++i) {
        CScenario& scenario = *m_scenarios[i];
        if (!scenario.DoCheck(record))
            continue;
        // Qt takes ownership of the posted event. Id and serial are copied now, before a later
        // firing can change them.
        QCoreApplication::postEvent(receiver,
            new events::CSalesEvent(
                scenario.GetId(record.notRealAccount), scenario.GetTypeId(), int(i), scenario.FireSerial()));
    }
}

CScenario* CListAutoSales::At(int index) const
{
    return index >= 0 && size_t(index) < m_scenarios.size() ? m_scenarios[size_t(index)].get() : nullptr;
}

} // namespace auto_sales
