#pragma once

#include <QTreeWidgetItem>

class CConfigItem;

// A row of the item list: one item of a configuration of the dialog's working copy.
class CModuleViewItem : public QTreeWidgetItem
{
public:
    CModuleViewItem(QTreeWidget* parent, CConfigItem* item);

    CConfigItem* item() const { return m_item; }
    // Modules and data files are the system's; other items (language files) the user's.
    bool isSystem() const;

private:
    CConfigItem* m_item;
};
