#pragma once

#include "modules/dealing/sales/cscenario.h"

#include <memory>
#include <vector>

class QObject;

namespace auto_sales {

class CTraderData;

// The rules in their fixed order; the list owns them.
class CListAutoSales
{
public:
    void AddScenario(CScenario* scenario) { m_scenarios.emplace_back(scenario); }
    void Init(bool on);
    // Offers the record to every rule in order and posts one event per firing to the receiver.
    void DoCheck(const CTraderData& record, QObject* receiver);
    int Count() const { return int(m_scenarios.size()); }
    CScenario* At(int index) const;

private:
    std::vector<std::shared_ptr<CScenario>> m_scenarios;
};

} // namespace auto_sales
