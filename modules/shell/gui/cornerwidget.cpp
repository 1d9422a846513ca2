/*
 * Holds one widget in a frame of fixed size; addWidget makes the frame the parent of the content.
 */
#include "modules/shell/gui/cornerwidget.h"

#include <QVBoxLayout>

namespace MainGui {

CornerWidget::CornerWidget(const QSize& size, QWidget* content, const QMargins& margins, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->addWidget(content);
}

} // namespace MainGui
