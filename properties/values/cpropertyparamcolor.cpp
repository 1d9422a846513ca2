/*
 * Exchanges the colour block of a page item with callers as a QVariant, on the caller's record or
 * on a private copy. Reading without a block gives an invalid QColor, while writing without one
 * throws.
 */
#include "properties/values/cpropertyparamcolor.h"

#include "properties/values/propertyexception.h"

CPropertyParamColor::CPropertyParamColor(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindColor, "Error in CPropertyParamColor")
{
}

CPropertyParamColor::CPropertyParamColor(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindColor, sizeof(PROPERTY_COLOR_VALUE),
        "Error in CPropertyParamString", "Error memo in CPropertyParamString")
{
}

#include <QColor>

QVariant CPropertyParamColor::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_COLOR_VALUE>();
    return QVariant(b ? QColor(QRgb(b->rgb)) : QColor());
}

void CPropertyParamColor::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_COLOR_VALUE>();
    if (!b)
        throw PropertyException("Error memo in CPropertyParamColor");
    // An Int is taken as the raw 32 bits: -14787896 becomes 0xFF1E5AC8, which reads back as 30,
    // 90, 200.
    if (value.typeId() == QMetaType::Int)
        b->rgb = uint32_t(value.toInt());
    else if (value.typeId() == QMetaType::QColor)
        b->rgb = value.value<QColor>().rgb();
    else
        throw PropertyException("Error param in CPropertyParamColor");
}
