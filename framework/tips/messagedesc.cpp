#include "framework/tips/messagedesc.h"

namespace MsgGui {

MessageDesc::MessageDesc(QObject* pointedObject, WindowClassType type, QObject* parentObject)
    : pointed(pointedObject)
    , classType(type)
    , parent(parentObject)
    , pointer(NoPointer)
{
}

MessageDesc::MessageDesc(int tipNumber, const QString& tipText, QObject* pointedObject, WindowClassType type,
    QObject* parentObject, WindowPointerType pointerType, const QPoint& tipShift)
    : number(tipNumber)
    , text(tipText)
    , pointed(pointedObject)
    , classType(type)
    , parent(parentObject)
    , pointer(pointerType)
    , shift(tipShift)
{
}

void MessageDesc::SetParameters(
    int tipNumber, const QString& tipText, WindowPointerType pointerType, const QPoint& tipShift)
{
    number = tipNumber;
    text = tipText;
    pointer = pointerType;
    shift = tipShift;
}

} // namespace MsgGui
