#pragma once

#include "modules/messages/windows/wrapper.h"

#include <QPointer>
#include <QQuickItem>

namespace MsgGui {

// A QML item; mapped to the screen through the widget that shows its scene when there is one.
class QmlItemWrapper : public Wrapper
{
    Q_OBJECT
public:
    QmlItemWrapper(QQuickItem* item, QWidget* view);

    QPoint mapToGlobal(const QPoint& point) const override;
    QSize frameSize() const override;
    QRect GetBoundingRect() const override;
    bool IsVisible() const override;
    bool IsAlive() const override { return !m_item.isNull(); }

private:
    QPointer<QQuickItem> m_item;
    QPointer<QWidget> m_view;
};

} // namespace MsgGui
