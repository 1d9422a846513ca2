#pragma once

#include "modules/dealing/statements/data/clistoperationreport.h"

#include <memory>
#include <vector>

// The trades of a statement sorted by type, one list per run of one instrument.
class CArrayListsOperation
{
public:
    CArrayListsOperation() = default;
    // A copy owns copies of the lists.
    CArrayListsOperation(const CArrayListsOperation& other);
    CArrayListsOperation& operator=(const CArrayListsOperation& other);
    CArrayListsOperation(CArrayListsOperation&&) = default;
    CArrayListsOperation& operator=(CArrayListsOperation&&) = default;

    CListOperationReport* Append(const instruments::Item* instrument);
    void clearData() { m_lists.clear(); }
    int Size() const { return int(m_lists.size()); }
    CListOperationReport& at(int index) { return *m_lists[size_t(index)]; }
    const CListOperationReport& at(int index) const { return *m_lists[size_t(index)]; }

private:
    std::vector<std::unique_ptr<CListOperationReport>> m_lists;
};
