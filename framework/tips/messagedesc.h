#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <QPoint>
#include <QString>

class QObject;

namespace MsgGui {

// One tip to show: its badge number, text, what it points at and from which side.
class MessageDesc
{
public:
    MessageDesc() = default;
    MessageDesc(QObject* pointed, WindowClassType classType, QObject* parent);
    MessageDesc(int number, const QString& text, QObject* pointed, WindowClassType classType, QObject* parent,
        WindowPointerType pointer, const QPoint& shift);

    void SetParameters(int number, const QString& text, WindowPointerType pointer, const QPoint& shift);

    int number = 0;
    QString text;
    QObject* pointed = nullptr;
    WindowClassType classType = QWidgetClass;
    QObject* parent = nullptr;
    WindowPointerType pointer = BottomRight;
    QPoint shift;
};

} // namespace MsgGui
