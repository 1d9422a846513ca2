/*
 * Exchanges the boolean block of a page item with callers as a QVariant. The constructors differ
 * only in whose record is used, the caller's or a private copy; reading and writing then work the
 * same way, and both throw if the record has no block.
 */
#include "properties/values/cpropertyparamboolean.h"

#include "properties/values/propertyexception.h"

CPropertyParamBoolean::CPropertyParamBoolean(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindBool, "Error in CPropertyParamBoolean")
{
}

CPropertyParamBoolean::CPropertyParamBoolean(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindBool, sizeof(PROPERTY_BOOL_VALUE),
        "Error in CPropertyParamDateTime", "Error memo in CPropertyParamDateTime")
{
}

QVariant CPropertyParamBoolean::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_BOOL_VALUE>();
    if (!b)
        throw PropertyException("CPropertyParamBoolean error in GetPropertyItem");
    return QVariant(b->value);
}

void CPropertyParamBoolean::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_BOOL_VALUE>();
    if (!b)
        throw PropertyException("CPropertyParamBoolean error in GetPropertyItem");
    // Int is accepted too, with 0 as false and other numbers as true, so 5 is stored as true.
    if (value.typeId() != QMetaType::Bool && value.typeId() != QMetaType::Int)
        throw PropertyException("CPropertyParamBoolean type in GetPropertyItem");
    b->value = value.toBool();
}
