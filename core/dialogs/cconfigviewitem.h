#pragma once

#include <QStyleOptionViewItem>
#include <QTreeWidgetItem>

class CListAllConfig;
class CListConfigItem;

// A row of the configurations list: one configuration of the dialog's working copy.
class CConfigViewItem : public QTreeWidgetItem
{
public:
    CConfigViewItem(QTreeWidget* parent, CListConfigItem* configuration, CListAllConfig* list);

    CListConfigItem* configuration() const { return m_configuration; }
    bool isSystem() const;
    // The selected configuration shows in red, with a yellow highlight when it is selected.
    void setStyleOptions(QStyleOptionViewItem& options) const;

private:
    CListConfigItem* m_configuration;
    CListAllConfig* m_list;
};
