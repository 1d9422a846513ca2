/*
 * Adds to the base menu the AddItem slots with which QML fills it; clearing, opening and selection
 * stay with BaseComboBoxMenu.
 */
#pragma once

#include "gui/combo/menus/basecomboboxmenu.h"

// QML element "CheckIconTextComboBoxMenu": a combo-box menu of check-icon-text rows.
class CheckIconTextComboBoxMenu : public BaseComboBoxMenu
{
    Q_OBJECT
public:
    explicit CheckIconTextComboBoxMenu(QObject* parent = nullptr);

public slots:
    void AddItem(const QString& icon, const QString& text, bool enabled, const QString& iconCurrent);
    void AddItem(const QString& icon, const QString& text, bool enabled);
    void AddItem(BaseComboBoxMenuItem* item);
};
