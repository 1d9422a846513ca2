#pragma once

#include "api/dpalinkrecords.h"
#include "common/series/ccandledatapointarray.h"

#include <memory>

namespace Common {
namespace DataArray {

// Base of a calculation object that owns a bound bar series as its input.
class CBaseIndicator
{
public:
    CBaseIndicator();
    CBaseIndicator(const CBaseIndicator&) = delete;
    CBaseIndicator& operator=(const CBaseIndicator&) = delete;
    virtual ~CBaseIndicator();

    virtual int calculat(unsigned start) = 0;
    virtual void CreateEmitData(int code) = 0;
    virtual void SetPrecis() = 0;
    virtual void OnAddBaseDataPointArray();

    CCandleDataPointArray* GetBaseDataPointArray();
    const CCandleDataPointArray* GetBaseDataPointArray() const;
    void SetBaseDataPointArray(coreAddOwnerDpa* record);

private:
    std::unique_ptr<CCandleDataPointArray> m_base;
};

} // namespace DataArray
} // namespace Common
