/*
 * Wraps a widget that a pop-up points at, without owning it.
 */
#pragma once

#include "modules/messages/windows/wrapper.h"

#include <QPointer>
#include <QWidget>

namespace MsgGui {

class QWidgetWrapper : public Wrapper
{
    Q_OBJECT
public:
    explicit QWidgetWrapper(QWidget* widget);

    QPoint mapToGlobal(const QPoint& point) const override;
    QSize frameSize() const override;
    QRect GetBoundingRect() const override;
    bool IsVisible() const override;
    bool IsAlive() const override { return !m_widget.isNull(); }

private:
    // Becomes null when the widget is destroyed, which is what IsAlive reports.
    QPointer<QWidget> m_widget;
};

} // namespace MsgGui
