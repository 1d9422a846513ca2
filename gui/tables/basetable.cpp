/*
 * Sets up a tree view to look like a flat table, without indentation or scroll bar menus and with
 * one style object shared by view and header.
 */
#include "gui/tables/basetable.h"

#include "gui/views/treeviewstyle.h"

#include <QHeaderView>
#include <QScrollBar>

namespace Gui {

BaseTable::BaseTable(QWidget* parent)
    : QTreeView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setIndentation(0);
    auto* style = new GuiStyles::TreeViewStyle;
    // Neither setStyle call takes ownership, so the table as parent is what deletes the style.
    style->setParent(this);
    setStyle(style);
    header()->setStyle(style);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

} // namespace Gui
