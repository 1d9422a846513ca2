/*
 * Exchanges the selected position of a list item with callers, who may set it by index or by entry
 * text. An owning copy needs more than the base class provides: the block points to a separate
 * array of entries, which is duplicated here so that both lists can be freed independently.
 */
#include "properties/values/cpropertyparamlist.h"

#include "properties/model/propertytext.h"
#include "properties/values/propertyexception.h"

#include <cstdlib>
#include <cstring>

CPropertyParamList::CPropertyParamList(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindList, "Error in CPropertyParamList")
{
}

CPropertyParamList::CPropertyParamList(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindList, sizeof(PROPERTY_LIST_VALUE),
        "Error in CPropertyParamDateTime", "Error memo in CPropertyParamDateTime")
{
    auto* b = block<PROPERTY_LIST_VALUE>();
    // The base copied the source's entry pointer; it is not ours to free.
    b->entries = nullptr;
    const auto* from = static_cast<const PROPERTY_LIST_VALUE*>(source.value);
    if (b->count < 1 || !from || !from->entries) {
        // Keeps count in step with the null entries pointer, so code that loops up to count does
        // not touch it.
        b->count = 0;
        return;
    }
    b->entries
        = static_cast<PROPERTY_LIST_ENTRY*>(std::calloc(size_t(b->count), sizeof(PROPERTY_LIST_ENTRY)));
    if (!b->entries) {
        // The base part is complete by now, so the throw runs its destructor, which frees the
        // record and its block. Without clearing value, the block would be freed twice.
        std::free(b);
        m_item->value = nullptr;
        throw PropertyException("Error memo in CPropertyParamDateTime");
    }
    std::memcpy(b->entries, from->entries, size_t(b->count) * sizeof(PROPERTY_LIST_ENTRY));
}

QVariant CPropertyParamList::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_LIST_VALUE>();
    if (!b)
        throw PropertyException("CPropertyParamList error in GetPropertyItem");
    return QVariant(int(b->selected));
}

void CPropertyParamList::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_LIST_VALUE>();
    if (!b)
        throw PropertyException("CPropertyParamList error in GetPropertyItem");
    if (value.typeId() == QMetaType::Int) {
        const int position = value.toInt();
        // A position outside the list is ignored without an error: with four entries, 0 to 3 are
        // taken, while -1 or 4 leaves the selection as it was.
        if (position >= 0 && position < b->count)
            b->selected = position;
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // The text must match exactly and the first match wins among duplicates; an unknown text
        // keeps the old selection.
        for (int i = 0; i < b->count && b->entries; ++i) {
            if (Properties::TextOf(b->entries[i].text) == text) {
                b->selected = i;
                break;
            }
        }
    } else {
        throw PropertyException("CPropertyParamList type in GetPropertyItem");
    }
}
