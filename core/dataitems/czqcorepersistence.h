#pragma once

#include "api/linestudyrecords.h"

#include <memory>

class CXMLWorkData;
class CZqCoreDataItem;
class CZqCoreDataTable;

// What the registry adds to a saved desktop: the line studies of an item, and the chain of input
// items an item is computed from (symbol items are recreated from the names, never saved).
class CZqCorePersistence
{
public:
    explicit CZqCorePersistence(CZqCoreDataTable* table)
        : m_table(table)
    {
    }

    int SaveRequest(CZqCoreDataItem* item, const coreSzNode& node);
    int LoadRequest(CZqCoreDataItem* item, const coreSzNode& node);
    int SaveRequestDpa(CZqCoreDataItem* item, const coreSzNode& node);
    int LoadRequestDpa(CZqCoreDataItem* item, coreszNodeDpa& record);

private:
    struct Loaded
    {
        CZqCoreDataItem* item;
        zqDataPointArray* array;
    };

    std::unique_ptr<CXMLWorkData> accessor(const coreSzNode& node) const;
    void saveLineStudies(CZqCoreDataItem* item, CXMLWorkData& data);
    void loadLineStudies(CZqCoreDataItem* item, CXMLWorkData& data);
    void saveDpaItem(CZqCoreDataItem* item, zqDataPointArray* used, CXMLWorkData& node);
    Loaded loadDpaItem(CXMLWorkData& node);
    void* findInterface(const char* type, const char* provider, const char* name) const;

    CZqCoreDataTable* m_table;
};
