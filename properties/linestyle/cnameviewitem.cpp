/*
 * Copies an array's name and style into a list item, so that edits made through style() leave the
 * array alone until ApplyStyle writes a style back. StyleOf and ApplyStyle are the two directions
 * of one mapping.
 */
#include "properties/linestyle/cnameviewitem.h"

#include "properties/model/propertytext.h"

CNameViewItem::CNameViewItem(QTreeWidget* list, const zqDataPointArray* array)
    : QTreeWidgetItem(list)
{
    reInit(array);
}

// Null leaves the item as it is, so one created with null has an empty name and a zeroed style.
void CNameViewItem::reInit(const zqDataPointArray* array)
{
    if (!array)
        return;
    m_name = array->name;
    m_style = StyleOf(*array);
    setText(0, Properties::TextOf(m_name.name));
}

// A field added here must be added to ApplyStyle as well, or an edit of it would be lost on the
// way back.
coreTypeShow CNameViewItem::StyleOf(const zqDataPointArray& array)
{
    coreTypeShow style {};
    style.colorUp = array.colorUp;
    style.colorDown = array.colorDown;
    style.typeShowDataPoint = array.typeShowDataPoint;
    style.typePen = array.typePen;
    style.indicatorParam1 = array.indicatorParam1;
    style.weight = array.weight;
    style.typeSimpleShow = array.typeSimpleShow;
    style.typeBorder = array.typeBorder;
    style.indicatorParam2 = array.indicatorParam2;
    return style;
}

// Writes the style fields only; the array's name and its other members are not touched.
void CNameViewItem::ApplyStyle(zqDataPointArray& array, const coreTypeShow& style)
{
    array.colorUp = style.colorUp;
    array.colorDown = style.colorDown;
    array.typeShowDataPoint = style.typeShowDataPoint;
    array.typePen = style.typePen;
    array.indicatorParam1 = style.indicatorParam1;
    array.weight = style.weight;
    array.typeSimpleShow = style.typeSimpleShow;
    array.typeBorder = style.typeBorder;
    array.indicatorParam2 = style.indicatorParam2;
}
