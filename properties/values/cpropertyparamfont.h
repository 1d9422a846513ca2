/*
 * Gives font page items the common parameter interface and passes their values as QFont, over a
 * view or an owning copy.
 */
#pragma once

#include "properties/values/cpropertyparamitem.h"

class CPropertyParamFont : public CPropertyParamItem
{
public:
    explicit CPropertyParamFont(PROPERTY* item);
    explicit CPropertyParamFont(const PROPERTY& source);

    QVariant GetPropertyItem() const override;
    void SetProperty(QVariant& value) override;
    int GetLenItems() override { return int(sizeof(PROPERTY_FONT_VALUE)); }
};
