#pragma once

#include <QMargins>
#include <QWidget>

namespace MainGui {

// A fixed-size frame that carries one widget into a corner of a tab widget.
class CornerWidget : public QWidget
{
public:
    CornerWidget(const QSize& size, QWidget* content, const QMargins& margins, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
};

} // namespace MainGui
