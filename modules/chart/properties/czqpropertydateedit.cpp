/*
 * Both constructors set the 20-pixel height themselves, as neither delegates to the other.
 */
#include "modules/chart/properties/czqpropertydateedit.h"

CZqPropertyDateEdit::CZqPropertyDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setFixedHeight(20);
}

CZqPropertyDateEdit::CZqPropertyDateEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
{
    setFixedHeight(20);
}
