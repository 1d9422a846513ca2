/*
 * Gives date and time page items the common parameter interface, with whole seconds as the finest
 * step that is kept.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamDateTime : public CPropertyParamItem
{
public:
    explicit CPropertyParamDateTime(PROPERTY* item);
    explicit CPropertyParamDateTime(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_DATETIME_VALUE)); }
};
