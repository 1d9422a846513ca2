#pragma once

#include "common/series/workresultdata.h"

#include <vector>

namespace Common {
namespace DataArray {

// One running state per line of an indicator.
class workResultDataArray
{
public:
    explicit workResultDataArray(int n);

    int Size() const;
    // Any index outside the records gives the first record.
    workResultData& operator[](int i);
    void inicData();

private:
    std::vector<workResultData> m_records;
};

} // namespace DataArray
} // namespace Common
