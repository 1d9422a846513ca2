/*
 * Small helpers that change actions, palettes and visibility of Qt objects. Those that take a
 * widget pointer accept null and then do nothing.
 */
#include "modules/chart/toolbar/qtutility.h"

#include "common/widgets/actions/actions.h"

#include <QAction>
#include <QGroupBox>
#include <QWidget>

bool SetActionChecked(const QList<QAction*>& actions, int id, bool checked)
{
    QAction* action = Common::FindAction(actions, id);
    if (!action)
        return false;
    // Must come before setChecked, which has no effect on an action that is not checkable.
    action->setCheckable(true);
    action->setChecked(checked);
    return true;
}

void SetGroupBoxWithoutFrame(QGroupBox* groupBox, const QColor& color)
{
    if (!groupBox)
        return;
    groupBox->setFlat(true);
    // palette() gives a copy, so the change shows only after setPalette.
    QPalette palette = groupBox->palette();
    palette.setBrush(QPalette::All, QPalette::Dark, QBrush(color));
    groupBox->setPalette(palette);
}

void SetColorGroupToOthers(QPalette& palette, QPalette::ColorRole role, QPalette::ColorGroup group)
{
    // The colour is read before the write, so the source group keeps its own value while the
    // others take it.
    palette.setBrush(QPalette::All, role, QBrush(palette.color(group, role)));
}

void MakeAllColorsLikeColorGroup(QWidget* widget, QPalette::ColorGroup group)
{
    if (!widget)
        return;
    static const QPalette::ColorRole kRoles[] = { QPalette::Window, QPalette::WindowText, QPalette::Base,
        QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::Text,
        QPalette::Button, QPalette::ButtonText, QPalette::BrightText, QPalette::Light, QPalette::Midlight,
        QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText,
        QPalette::Link, QPalette::LinkVisited, QPalette::NoRole };
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : kRoles)
        SetColorGroupToOthers(palette, role, group);
    // Set once after the loop, so the widget gets one palette change instead of one per role.
    widget->setPalette(palette);
}

namespace QtUtility {

void HideWidgetAndItsChildren(QWidget* widget)
{
    if (!widget)
        return;
    // findChildren searches recursively, so grandchildren are hidden explicitly too and stay
    // hidden when the parent is shown again.
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        child->hide();
    widget->hide();
}

} // namespace QtUtility
