/*
 * Pins the height at 20 pixels and leaves the width free.
 */
#include "modules/chart/properties/czqpropertyspinbox.h"

CZqPropertySpinBox::CZqPropertySpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setFixedHeight(20);
}
