/*
 * Paints the separator picture in the middle of a narrow widget.
 */
#include "modules/shell/toolbar/maintoolbarseparator.h"

#include <QPainter>
#include <QPixmap>

namespace MainGui {

MainToolBarSeparator::MainToolBarSeparator(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(13);
}

void MainToolBarSeparator::paintEvent(QPaintEvent*)
{
    const QPixmap image(QStringLiteral(":/ToolBarSeparator.png"));
    QPainter painter(this);
    // A picture 3 pixels wide starts at 5, (13 - 3) / 2.
    painter.drawPixmap((width() - image.width()) / 2, (height() - image.height()) / 2, image);
}

} // namespace MainGui
