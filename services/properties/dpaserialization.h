#pragma once

class CXMLWorkData;
struct coreAddOwnerDpa;
struct zqDataPointArray;

namespace Common::DataArray {
class CCandleDataPointArray;
}

// The display parameters of a data point array and the input arrays of an indicator in the
// module's XML state. An array's node is "DPA<its number within its item>".
namespace DpaSerialization {

int Save(CXMLWorkData& node, zqDataPointArray* array);
// Attributes that are missing keep the descriptor's values.
int Load(CXMLWorkData& node, zqDataPointArray* array);
int SaveBaseDpa(CXMLWorkData& node, Common::DataArray::CCandleDataPointArray* base);
// 0 on success, 1 when a node cannot be created.
int Save(CXMLWorkData& node, coreAddOwnerDpa* owners);
int LoadBaseDpa(CXMLWorkData& node, void* item);
// Recreates the input arrays into the record; 0 on success or without "BaseData", 1 on a failed step.
int Load(CXMLWorkData& node, coreAddOwnerDpa* owners, void* item);

} // namespace DpaSerialization
