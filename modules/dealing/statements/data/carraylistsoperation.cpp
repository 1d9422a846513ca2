/*
 * Copies a statement's lists one by one, as unique_ptr elements cannot be shared, and appends new
 * ones. The pointer from Append stays valid while the vector grows.
 */
#include "modules/dealing/statements/data/carraylistsoperation.h"

CArrayListsOperation::CArrayListsOperation(const CArrayListsOperation& other)
{
    *this = other;
}

CArrayListsOperation& CArrayListsOperation::operator=(const CArrayListsOperation& other)
{
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<CListOperationReport>> lists;
    lists.reserve(other.m_lists.size());
    for (const auto& list : other.m_lists)
        lists.push_back(std::make_unique<CListOperationReport>(*list));
    // Replaced only once the copy is complete, so a failed allocation changes nothing.
    m_lists = std::move(lists);
    return *this;
}

CListOperationReport* CArrayListsOperation::Append(const instruments::Item* instrument)
{
    m_lists.push_back(std::make_unique<CListOperationReport>(instrument));
    return m_lists.back().get();
}
