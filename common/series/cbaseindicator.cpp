#include "common/series/cbaseindicator.h"

namespace Common {
namespace DataArray {

CBaseIndicator::CBaseIndicator() = default;

CBaseIndicator::~CBaseIndicator() = default;

void CBaseIndicator::CreateEmitData(int) { }

void CBaseIndicator::OnAddBaseDataPointArray() { }

CCandleDataPointArray* CBaseIndicator::GetBaseDataPointArray()
{
    return m_base.get();
}

const CCandleDataPointArray* CBaseIndicator::GetBaseDataPointArray() const
{
    return m_base.get();
}

void CBaseIndicator::SetBaseDataPointArray(coreAddOwnerDpa* record)
{
    if (!record || record->count <= 0 || !record->arrays || !record->arrays[0])
        return;
    zqDataPointArray* input = record->arrays[0];
    // Read by value: the packed field may not be aligned for a reference.
    void* item = input->item;
    m_base = std::make_unique<CCandleDataPointArray>(item, input);
    SetPrecis();
    OnAddBaseDataPointArray();
    calculat(1);
    CreateEmitData(3214);
}

} // namespace DataArray
} // namespace Common
