/*
 * Exchanges the integer block of a page item with callers as a QVariant. Without a block, reading
 * gives 0 but writing throws.
 */
#include "properties/values/cpropertyparamint.h"

#include "properties/values/propertyexception.h"

CPropertyParamInt::CPropertyParamInt(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindInt, "Error in CPropertyParamInt")
{
}

CPropertyParamInt::CPropertyParamInt(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindInt, sizeof(PROPERTY_INT_VALUE), "Error in CPropertyParamInt",
        "Error memo in CPropertyParamInt")
{
}

QVariant CPropertyParamInt::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_INT_VALUE>();
    return QVariant(b ? int(b->value) : 0);
}

void CPropertyParamInt::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_INT_VALUE>();
    if (!b)
        throw PropertyException("Error memo in CPropertyParamInt");
    // Only an exact Int passes; a double 3.7 or the text "3" throws instead of being converted,
    // and the old value stays.
    if (value.typeId() != QMetaType::Int)
        throw PropertyException("Error param in CPropertyParamInt");
    b->value = value.toInt();
}
