/*
 * Holds the memory rules shared by the parameter classes. A view keeps the caller's pointer; a
 * copy gets its own record and block from calloc, and the destructor releases them unless the
 * object is marked borrowed.
 */
#include "properties/values/cpropertyparamitem.h"

#include "properties/values/propertyexception.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Memory from calloc must go back through free, not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

} // namespace

CPropertyParamItem::CPropertyParamItem(PROPERTY* item, int kind, const char* error)
{
    if (!item || item->kind != kind)
        throw PropertyException(error);
    m_item = item;
    m_borrowed = true;
}

CPropertyParamItem::CPropertyParamItem(
    const PROPERTY& source, int kind, size_t blockSize, const char* kindError, const char* memoError)
{
    std::unique_ptr<PROPERTY, FreeDeleter> record(static_cast<PROPERTY*>(std::calloc(1, sizeof(PROPERTY))));
    if (!record)
        throw PropertyException("Error Memo int CPropertyParamItem");
    std::memcpy(record.get(), &source, sizeof(PROPERTY));
    // Cleared at once so that the copy does not share the source's block.
    record->value = nullptr;
    if (record->kind != kind)
        throw PropertyException(kindError);
    void* copy = std::calloc(1, blockSize);
    if (!copy)
        throw PropertyException(memoError);
    // A source without a block leaves the new one zeroed.
    if (source.value)
        std::memcpy(copy, source.value, blockSize);
    record->value = copy;
    // Released only after the last possible throw; until then the unique_ptr frees the record.
    m_item = record.release();
    m_borrowed = false;
}

CPropertyParamItem::~CPropertyParamItem()
{
    if (!m_borrowed)
        FreeItem(m_item);
}

void CPropertyParamItem::FreeItem(PROPERTY* item)
{
    if (!item)
        return;
    // The entries go first, since the pointer to them lives in the block freed next.
    if (item->kind == PropertyKindList && item->value)
        std::free(static_cast<PROPERTY_LIST_VALUE*>(item->value)->entries);
    std::free(item->value);
    std::free(item);
}
