/*
 * Shows a configuration's name and version and marks system ones by icon. Colours are worked out
 * at paint time from the list's selected name, so a new selection needs only a repaint.
 */
#include "core/dialogs/cconfigviewitem.h"

#include "core/config/clistallconfig.h"

CConfigViewItem::CConfigViewItem(QTreeWidget* parent, CListConfigItem* configuration, CListAllConfig* list)
    : QTreeWidgetItem(parent)
    , m_configuration(configuration)
    , m_list(list)
{
    // Each column given to a row that is already in its list counts as a change of the row.
    setText(0, configuration->name());
    setText(1,
        QString::asprintf("%d.%d.%d", configuration->majorVersion(), configuration->middleVersion(),
            configuration->minorVersion()));
    if (!isSystem()) {
        setIcon(0, QIcon(QStringLiteral(":/UserConfig.png")));
    } else {
        // A system row carries its icon in the version column; the name column gets it too only
        // for the current configuration.
        setIcon(1, QIcon(QStringLiteral(":/SysConfig.png")));
        if (list->current() == configuration)
            setIcon(0, QIcon(QStringLiteral(":/SysConfig.png")));
    }
}

bool CConfigViewItem::isSystem() const
{
    // Kind 0 marks a system configuration, which the dialog does not let the user edit or delete.
    return m_configuration->kind() == 0;
}

void CConfigViewItem::setStyleOptions(QStyleOptionViewItem& options) const
{
    if (m_configuration->name() != m_list->selectedName())
        return;
    options.palette.setColor(QPalette::Text, Qt::red);
    if (isSelected()) {
        options.palette.setColor(QPalette::Highlight, Qt::yellow);
        options.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
}
