#pragma once

#include "framework/tips/objectwindow.h"

#include <QPointer>
#include <QWidget>

namespace MsgGui {

// A widget's geometry; a destroyed widget answers as none.
class ObjectWidget : public ObjectWindow
{
public:
    explicit ObjectWidget(QWidget* widget);

    int x() const override;
    int y() const override;
    int width() const override;
    int height() const override;
    QPoint mapToGlobal(const QPoint& point) const override;

private:
    QPointer<QWidget> m_widget;
};

} // namespace MsgGui
