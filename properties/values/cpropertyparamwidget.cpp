#include "properties/values/cpropertyparamwidget.h"

#include "properties/values/propertyexception.h"

CPropertyParamWidget::CPropertyParamWidget(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindWidget, "Error in CPropertyParamBoolean")
{
}

CPropertyParamWidget::CPropertyParamWidget(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindWidget, sizeof(PROPERTY_WIDGET_VALUE),
        "Error in CPropertyParamDateTime", "Error memo in CPropertyParamDateTime")
{
}

QVariant CPropertyParamWidget::GetPropertyItem() const
{
    return QVariant();
}

// The widget block is the host's and the owner's geometry; no value goes into it.
void CPropertyParamWidget::SetProperty(QVariant&) { }
