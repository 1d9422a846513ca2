#pragma once

#include <QList>
#include <QPalette>

class QAction;
class QColor;
class QGroupBox;
class QWidget;

// Finds the action with the id (sub-menus too), makes it checkable and sets its state; false
// when there is none.
bool SetActionChecked(const QList<QAction*>& actions, int id, bool checked);
// A flat group box whose frame colour (the Dark role) is the given one.
void SetGroupBoxWithoutFrame(QGroupBox* groupBox, const QColor& color);
// The role takes, in every colour group, its colour of the given group.
void SetColorGroupToOthers(QPalette& palette, QPalette::ColorRole role, QPalette::ColorGroup group);
// The widget looks the same whether it is active, inactive or disabled.
void MakeAllColorsLikeColorGroup(QWidget* widget, QPalette::ColorGroup group);

namespace QtUtility {

// Every descendant in the order they are found, then the widget itself.
void HideWidgetAndItsChildren(QWidget* widget);

} // namespace QtUtility
