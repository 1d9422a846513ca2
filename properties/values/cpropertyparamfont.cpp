/*
 * Translates between a QFont and the flat font block of a page item. Only family, point size and
 * four style flags are kept, so a font may come back simpler than it went in.
 */
#include "properties/values/cpropertyparamfont.h"

#include "properties/values/propertyexception.h"

CPropertyParamFont::CPropertyParamFont(PROPERTY* item)
    : CPropertyParamItem(item, PropertyKindFont, "Error in CPropertyParamFont")
{
}

CPropertyParamFont::CPropertyParamFont(const PROPERTY& source)
    : CPropertyParamItem(source, PropertyKindFont, sizeof(PROPERTY_FONT_VALUE), "Error in CPropertyParamFont",
        "Error memo in CPropertyParamFont")
{
}

#include "properties/model/propertytext.h"

#include <QFont>

QVariant CPropertyParamFont::GetPropertyItem() const
{
    const auto* b = block<PROPERTY_FONT_VALUE>();
    // Every adder attaches a block; without one the default font stands in.
    if (!b)
        return QVariant(QFont());
    QFont font(Properties::TextOf(b->family));
    // A size of 0 or less leaves Qt's default in place. SetProperty stores -1 for a font sized in
    // pixels, because pointSize() returns that.
    if (b->pointSize > 0)
        font.setPointSize(b->pointSize);
    font.setWeight(b->bold ? QFont::Bold : QFont::Normal);
    font.setItalic(b->italic);
    font.setUnderline(b->underline);
    font.setStrikeOut(b->strikeOut);
    return QVariant(font);
}

void CPropertyParamFont::SetProperty(QVariant& value)
{
    auto* b = block<PROPERTY_FONT_VALUE>();
    if (!b)
        throw PropertyException("Error memo in CPropertyParamFont");
    if (value.typeId() != QMetaType::QFont)
        throw PropertyException("Error param in CPropertyParamFont");
    const QFont font = value.value<QFont>();
    Properties::CopyText(b->family, font.family());
    b->pointSize = font.pointSize();
    // Weight shrinks to one flag: a DemiBold font (600) is above Normal (400), is stored as bold
    // and reads back as Bold (700).
    b->bold = font.weight() > QFont::Normal;
    // Oblique counts as italic as well.
    b->italic = font.style() != QFont::StyleNormal;
    b->underline = font.underline();
    b->strikeOut = font.strikeOut();
}
