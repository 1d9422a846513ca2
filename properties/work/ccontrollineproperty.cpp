/*
 * Edits a control line's levels in a CPropertyTable placed inside the page's widget item. The
 * constructor only adds the item; inicWidget builds the table later, once the item has a window.
 * Until then changeValue does nothing and SetProperty answers 1. The line is held by reference, so
 * it must outlive the row.
 */
#include "properties/work/ccontrollineproperty.h"

#include "properties/levels/ccontrolline.h"
#include "properties/levels/cpropertytable.h"
#include "properties/work/cpropertywork.h"

#include <QWidget>

CControlLineProperty::CControlLineProperty(
    CPropertyWork* work, int id, int group, CControlLine& line, QString name, QString caption)
    : COneProperty(work, id, group, false)
    , m_line(line)
{
    AddProperty(name, caption);
}

CControlLineProperty::~CControlLineProperty()
{
    // The table was given a pointer to this row, which must not be followed once the row is gone.
    if (m_table)
        m_table->setOwner(nullptr);
}

int CControlLineProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyWidget(m_group, name, caption, 205, 70);
    return m_index;
}

void CControlLineProperty::changeValue(QVariant&, stateChangeProperty& state)
{
    if (!m_table)
        return;
    const CControlLine* shown = m_table->getData();
    if (m_line.compareLine(*shown))
        return;
    // The whole line is copied from the table, so the owner's colour is saved first and put back.
    const uint32_t colour = m_line.colour;
    m_line = *shown;
    m_line.colour = colour;
    state.linesChanged = true;
}

int CControlLineProperty::SetProperty()
{
    if (!m_table)
        return 1;
    m_table->InicData(m_line);
    return 0;
}

int CControlLineProperty::RefreshProperty()
{
    return SetProperty();
}

void CControlLineProperty::inicWidget()
{
    const PROPERTY* item = m_work->getPropertyItem(m_group, m_index);
    if (m_table || !item || item->kind != PropertyKindWidget || !item->value)
        return;
    const auto* block = static_cast<const PROPERTY_WIDGET_VALUE*>(item->value);
    QWidget* container = block->window;
    if (!container)
        return;
    CPropertyTable* table = nullptr;
    try {
        table = new CPropertyTable(this, m_line, container);
        table->setFixedSize(block->width - 5, block->height);
        table->show();
    } catch (...) {
        if (table)
            table->setOwner(nullptr);
        delete table;
        return;
    }
    // Stored last, so a failed build leaves m_table null and a later call can try again.
    m_table = table;
}
