/*
 * Each constructor sets the 20-pixel height itself, so a new one must do so too.
 */
#include "modules/chart/properties/czqpropertytimeedit.h"

CZqPropertyTimeEdit::CZqPropertyTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    setFixedHeight(20);
}

CZqPropertyTimeEdit::CZqPropertyTimeEdit(const QTime& time, QWidget* parent)
    : QTimeEdit(time, parent)
{
    setFixedHeight(20);
}
