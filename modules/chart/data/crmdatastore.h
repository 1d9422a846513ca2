#pragma once

#include "modules/chart/data/crmdataline.h"

#include <QString>

#include <vector>

struct coreListCreateData;

// The data lines of one list of output arrays of a data item.
class CRMDataStore
{
public:
    CRMDataStore() = default;
    explicit CRMDataStore(coreListCreateData* list);
    virtual ~CRMDataStore();
    CRMDataStore(const CRMDataStore&) = delete;
    CRMDataStore& operator=(const CRMDataStore&) = delete;

    void Create(coreListCreateData* list);
    void Update(coreListCreateData* list);
    CRMDataLine* operator[](unsigned i);
    CRMDataLine* FindLineByName(const QString& name);
    CRMDataLine* AddLine();
    void ClearData();
    void Clear();

    int Count() const { return m_count; }
    zqDataPointArray** Arrays() const { return m_arrays; }

private:
    int m_count = 0;
    zqDataPointArray** m_arrays = nullptr;
    // The pointer array once the store has grown it; a borrowed one is never freed.
    std::vector<zqDataPointArray*> m_ownArrays;
    std::vector<CRMDataLine> m_lines;
};
