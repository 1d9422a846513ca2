#pragma once

#include <QObject>

namespace MsgGui {

// Reports the show and hide events of the widget it is installed on.
class WidgetEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void VisibleChanged();
};

} // namespace MsgGui
