#pragma once

#include "framework/tips/objectwindow.h"

#include <QPointer>
#include <QWidget>

namespace MsgGui {

// A QML item's geometry, read through its properties so that the framework needs no Qt Quick.
// Positions and sizes are truncated; a destroyed item answers as none.
class ObjectDeclarativeItem : public ObjectWindow
{
public:
    ObjectDeclarativeItem(QObject* item, QWidget* widget, QWidget* view);

    int x() const override;
    int y() const override;
    int width() const override;
    int height() const override;
    // The point in the item's scene, halves rounded upwards, then through the view when there is one.
    QPoint mapToGlobal(const QPoint& point) const override;

private:
    int Truncated(const char* property) const;

    QPointer<QObject> m_item;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_view;
};

} // namespace MsgGui
