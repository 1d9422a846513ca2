#include "modules/shell/toolbar/mainlevelmenu.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace MainGui {

MainLevelMenu::MainLevelMenu(QWidget* parent)
    : QMenu(parent)
{
}

void MainLevelMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (QAction* action : actions()) {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.rect = actionGeometry(action);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
}

} // namespace MainGui
