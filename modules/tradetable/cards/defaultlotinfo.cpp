#include "modules/tradetable/cards/defaultlotinfo.h"

#include "framework/proxies/idsmodulewrapper.h"
#include "modules/tradetable/context/item.h"
#include "modules/tradetable/context/tradetablecontext.h"

namespace TradeTable {

namespace {
constexpr long long kDefaultMultiplier = 100;
}

DefaultLotInfo::DefaultLotInfo(TradeTableContext& context)
    : m_module(context)
    , m_dealing(std::make_unique<IdsModuleWrapper>())
{
    Reset();
    Update();
}

DefaultLotInfo::~DefaultLotInfo() = default;

void DefaultLotInfo::Update()
{
    const std::shared_ptr<accounts::Item> account = m_module.ActiveAccount();
    zqdDefaultLotInfo info { 0, 0 };
    if (account && m_dealing->ZqDealingGetDefaultLotInfo(account->GetHandle(), info))
        m_info = info;
    else
        Reset();
}

long long DefaultLotInfo::ToInt64() const
{
    return m_info.hasMultiplier ? m_info.multiplier : kDefaultMultiplier;
}

void DefaultLotInfo::Reset()
{
    m_info.hasMultiplier = 0;
    m_info.multiplier = kDefaultMultiplier;
}

} // namespace TradeTable
