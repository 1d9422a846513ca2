/*
 * Exchanges the floating-point block of a page item with callers as a QVariant. Without a block,
 * reading gives 0.0, which looks like a stored zero, but writing throws.
 */
#include "properties/values/cpropertyparamdouble.h"

#include "properties/values/propertyexception.h"

CPropertyParamDouble::CPropertyParamDouble(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindDouble, "Error in CPropertyParamDouble")
{
}

CPropertyParamDouble::CPropertyParamDouble(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindDouble, sizeof(PROPERTY_DOUBLE_VALUE),
        "Error in CPropertyParamDouble", "Error memo in CPropertyParamDouble")
{
}

QVariant CPropertyParamDouble::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_DOUBLE_VALUE>();
    return QVariant(b ? b->value : 0.0);
}

void CPropertyParamDouble::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_DOUBLE_VALUE>();
    if (!b)
        throw PropertyException("Error memo in CPropertyParamDouble");
    // Integers are not converted: a caller must pass 2.0, as a QVariant holding the int 2 throws.
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
        throw PropertyException("Error param in CPropertyParamDouble");
    b->value = value.toDouble();
}
