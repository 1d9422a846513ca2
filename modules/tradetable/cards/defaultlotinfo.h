#pragma once

#include "api/dealingrecords.h"

#include <memory>

class IdsModuleWrapper;
class TradeTableContext;

namespace TradeTable {

// The active account's default lot, as a number of minimum lots; 100 when the dealing desk
// gives none.
class DefaultLotInfo
{
public:
    explicit DefaultLotInfo(TradeTableContext& context);
    ~DefaultLotInfo();
    DefaultLotInfo(const DefaultLotInfo&) = delete;
    DefaultLotInfo& operator=(const DefaultLotInfo&) = delete;

    void Update();
    long long ToInt64() const;
    void Reset();

private:
    TradeTableContext& m_module;
    std::unique_ptr<IdsModuleWrapper> m_dealing;
    zqdDefaultLotInfo m_info;
};

} // namespace TradeTable
