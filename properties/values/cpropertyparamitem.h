#pragma once

#include "api/propertyrecords.h"

#include <QVariant>

#include <cstddef>

// The typed view or owning copy of one page item: the only code that reads and writes the
// value blocks. A view (borrowed) frees nothing; an owning copy frees its record and block.
class CPropertyParamItem
{
public:
    CPropertyParamItem(const CPropertyParamItem&) = delete;
    CPropertyParamItem& operator=(const CPropertyParamItem&) = delete;
    virtual ~CPropertyParamItem();

    virtual QVariant GetPropertyItem() const = 0;
    virtual void SetProperty(QVariant& value) = 0;
    virtual int GetLenItems() = 0;

    PROPERTY* item() const { return m_item; }
    bool borrowed() const { return m_borrowed; }
    // The page model adopts a copy by marking it borrowed before deleting the parameter.
    void setBorrowed(bool borrowed) { m_borrowed = borrowed; }

    // Frees an item that a page owns: its list entries, its block and the record.
    static void FreeItem(PROPERTY* item);

protected:
    CPropertyParamItem(PROPERTY* item, int kind, const char* error);
    CPropertyParamItem(
        const PROPERTY& source, int kind, size_t blockSize, const char* kindError, const char* memoError);

    template <typename T> T* block() const { return m_item ? static_cast<T*>(m_item->value) : nullptr; }

    PROPERTY* m_item = nullptr;
    bool m_borrowed = true;
};
