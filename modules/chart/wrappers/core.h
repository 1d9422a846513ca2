#pragma once

#include <vector>

class ChartContext;
class CRLineStudy;
class CRPrimitive;
struct zqDataPointArray;

namespace Interface {

// The core messages about data point arrays and line studies that the chart's objects send;
// every call reads the module's send function and core handle and sends nothing without them.
class Core
{
public:
    explicit Core(const ChartContext* context)
        : m_context(context)
    {
    }

    // The number of line studies on the line's array (0 when none or without a core).
    int GetCountLs(const CRPrimitive* primitive) const;
    // Up to `capacity` line-study objects on the line's array.
    std::vector<void*> GetListLs(const CRPrimitive* primitive, int capacity) const;
    // 3068: the core lists the study with its host line's array, under the array's item.
    int AddLs(const CRLineStudy* study) const;
    int DelLs(void* item, void* object) const;
    int DelSafeLs(void* item, void* object) const;
    int GetNumberPointArray(zqDataPointArray* array) const;
    int GetNumberOwnerLine(void* item) const;
    // The items the item is computed from, up to its root (the last one).
    std::vector<void*> GetFullPathHandleDpa(void* item) const;
    // Null, with nothing sent, for a text longer than its 254-byte field.
    void* GetInterface(const char* kind, const char* provider, const char* name) const;
    int InsertTranslate(const char* zone, const char* key, const char* text) const;

private:
    int Send(unsigned message, const void* p1, const void* p2) const;

    const ChartContext* m_context;
};

} // namespace Interface
