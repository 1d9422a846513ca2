/*
 * Emits mousePressed for any button before QFrame handles the press as usual.
 */
#include "modules/chart/dialogs/cmyframe.h"

#include <QMouseEvent>

CMyFrame::CMyFrame(QWidget* parent, const char*)
    : QFrame(parent)
{
}

void CMyFrame::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QFrame::mousePressEvent(event);
}
