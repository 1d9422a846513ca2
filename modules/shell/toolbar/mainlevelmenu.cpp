#include "modules/shell/toolbar/mainlevelmenu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace MainGui {

namespace {

// The current level's entry is disabled (choosing it changes nothing) and still opens highlighted.
class LevelMenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MainLevelMenu::MainLevelMenu(QWidget* parent)
    : QMenu(parent)
{
    auto* style = new LevelMenuStyle();
    style->setParent(this);
    setStyle(style);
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
