/*
 * Fixes only the height, at 20 pixels, so the width stays free.
 */
#include "modules/chart/properties/czqpropertycombobox.h"

CZqPropertyComboBox::CZqPropertyComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setFixedHeight(20);
}
