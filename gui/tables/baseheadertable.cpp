/*
 * Builds a fixed-height header view over a column model parented to it, so columns are added and
 * sized through the view.
 */
#include "gui/tables/baseheadertable.h"

#include "gui/tables/baseheadertablemodel.h"

namespace Gui {

BaseHeaderTable::BaseHeaderTable(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setFixedHeight(19);
    m_model = new model::BaseHeaderTableModel(this);
    setModel(m_model);
}

void BaseHeaderTable::AddColumnHeader(
    const QString& title, Qt::Alignment alignment, QHeaderView::ResizeMode mode, int width)
{
    if (!m_model)
        return;
    // The model announces the column before returning, so the section already exists when its mode
    // and width are set.
    const int column = m_model->AddColumnHeader(title, alignment);
    setSectionResizeMode(column, mode);
    // A width of 0 keeps the view's default section size.
    if (width != 0)
        resizeSection(column, width);
}

} // namespace Gui
