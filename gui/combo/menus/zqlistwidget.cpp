/*
 * Lets QListWidget finish its own focus handling before it emits focusOut, so listeners run last.
 */
#include "gui/combo/menus/zqlistwidget.h"

ZqListWidget::ZqListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

void ZqListWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    emit focusOut();
}
