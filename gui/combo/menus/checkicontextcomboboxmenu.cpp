/*
 * Turns the values passed by QML into a CheckIconTextComboBoxMenuItem and hands it, just like a
 * ready-made row, to AddWidgetItem of the base menu, where all three AddItem overloads end.
 */
#include "gui/combo/menus/checkicontextcomboboxmenu.h"

#include "gui/combo/menus/checkicontextcomboboxmenuitem.h"

CheckIconTextComboBoxMenu::CheckIconTextComboBoxMenu(QObject* parent)
    : BaseComboBoxMenu(parent)
{
}

void CheckIconTextComboBoxMenu::AddItem(
    const QString& icon, const QString& text, bool enabled, const QString& iconCurrent)
{
    AddWidgetItem(new CheckIconTextComboBoxMenuItem(icon, text, enabled, iconCurrent));
}

void CheckIconTextComboBoxMenu::AddItem(const QString& icon, const QString& text, bool enabled)
{
    AddItem(icon, text, enabled, QString());
}

void CheckIconTextComboBoxMenu::AddItem(BaseComboBoxMenuItem* item)
{
    AddWidgetItem(item);
}
