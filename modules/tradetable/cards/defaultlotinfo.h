#pragma once

#include "api/dealingrecords.h"

#include <memory>

class IdsModuleWrapper;

namespace TradeTable {

// The active account's default lot, as a number of minimum lots; 100 when the dealing desk
// gives none.
class DefaultLotInfo
{
public:
    DefaultLotInfo();
    ~DefaultLotInfo();
    DefaultLotInfo(const DefaultLotInfo&) = delete;
    DefaultLotInfo& operator=(const DefaultLotInfo&) = delete;

    void Update();
    long long ToInt64() const;
    void Reset();

private:
    std::unique_ptr<IdsModuleWrapper> m_dealing;
    zqdDefaultLotInfo m_info;
};

} // namespace TradeTable
