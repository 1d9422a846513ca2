/*
 * Holds one data line per entry of a list of data point arrays, so that an index means the same in
 * both. Create rebuilds the lines and borrows the caller's pointer array, Update passes new arrays
 * to the lines already there, and AddLine switches the store to a pointer array of its own.
 */
#include "modules/chart/data/crmdatastore.h"

#include "api/dataitemrecords.h"
#include "common/utf16/fixedutf16.h"

#include <algorithm>

CRMDataStore::CRMDataStore(coreListCreateData* list)
{
    Create(list);
}

CRMDataStore::~CRMDataStore() = default;

void CRMDataStore::Create(coreListCreateData* list)
{
    Clear();
    if (!list || !list->arrays || list->count <= 0)
        return;
    m_count = list->count;
    m_arrays = list->arrays;
    m_lines.reserve(size_t(m_count));
    // A null entry gives an unbound line, so that line i stays entry i.
    for (int i = 0; i < m_count; ++i)
        m_lines.emplace_back(m_arrays[i]);
}

void CRMDataStore::Update(coreListCreateData* list)
{
    if (!list || !list->arrays)
        return;
    // The shorter side wins: with 3 lines and 5 entries, entries 3 and 4 are ignored, and no line
    // is added or dropped.
    const int n = std::min<int>(list->count, int(m_lines.size()));
    for (int i = 0; i < n; ++i) {
        if (list->arrays[i])
            m_lines[size_t(i)].Update(list->arrays[i]);
    }
}

CRMDataLine* CRMDataStore::operator[](unsigned i)
{
    return i < m_lines.size() ? &m_lines[i] : nullptr;
}

CRMDataLine* CRMDataStore::FindLineByName(const QString& name)
{
    for (CRMDataLine& line : m_lines) {
        const zqDataPointArray* dpa = line.GetDpa();
        if (dpa && Common::FixedUtf16Text(dpa->name.name) == name)
            return &line;
    }
    return nullptr;
}

CRMDataLine* CRMDataStore::AddLine()
{
    // Growth may relocate the lines, so line pointers handed out earlier must not be used after
    // this call.
    m_lines.emplace_back();
    m_lines.back().Create();
    std::vector<zqDataPointArray*> arrays;
    arrays.reserve(m_lines.size());
    for (const CRMDataLine& line : m_lines)
        arrays.push_back(line.GetDpa());
    m_ownArrays = std::move(arrays);
    // Set again on each growth, as the move has replaced the buffer it may have pointed to.
    m_arrays = m_ownArrays.data();
    m_count = int(m_ownArrays.size());
    return &m_lines.back();
}

void CRMDataStore::ClearData()
{
    for (CRMDataLine& line : m_lines)
        line.ClearData();
}

void CRMDataStore::Clear()
{
    m_lines.clear();
    m_ownArrays.clear();
    m_arrays = nullptr;
    m_count = 0;
}
