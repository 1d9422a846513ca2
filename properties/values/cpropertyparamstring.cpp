/*
 * Reads and writes the text of a property through its PROPERTY_TEXT_VALUE block. Reading tolerates
 * a missing block, while writing throws PropertyException.
 */
#include "properties/values/cpropertyparamstring.h"

#include "properties/values/propertyexception.h"

CPropertyParamString::CPropertyParamString(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindText, "Error in CPropertyParamString")
{
}

CPropertyParamString::CPropertyParamString(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindText, sizeof(PROPERTY_TEXT_VALUE),
        "Error in CPropertyParamString", "Error memo in CPropertyParamString")
{
}

#include "properties/model/propertytext.h"

QVariant CPropertyParamString::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_TEXT_VALUE>();
    // Without a block the result is still a string variant, just an empty one.
    return QVariant(b ? Properties::TextOf(b->text) : QString());
}

void CPropertyParamString::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_TEXT_VALUE>();
    if (!b)
        throw PropertyException("Error memo in CPropertyParamString");
    // Nothing is converted: an int 5 is refused here rather than stored as "5".
    if (value.typeId() != QMetaType::QString)
        throw PropertyException("Error param in CPropertyParamString");
    Properties::CopyText(b->text, value.toString());
}
