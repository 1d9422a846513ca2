/*
 * Runs the rows of a page in the order they were added: pushing values, building widgets,
 * refreshing, and collecting the user's changes. Rows belong to the list once addProperty answers
 * true.
 */
#include "properties/work/clistonepropery.h"

#include "properties/work/coneproperty.h"
#include "properties/work/cpropertywork.h"

#include <new>

CListOnePropery::CListOnePropery(CPropertyWork* work)
    : m_work(work)
{
}

CListOnePropery::~CListOnePropery()
{
    for (COneProperty* row : m_rows)
        delete row;
}

bool CListOnePropery::addProperty(COneProperty* row)
{
    if (!row)
        return false;
    // push_back leaves the vector as it was when memory runs out, so false means nothing was
    // taken.
    try {
        m_rows.push_back(row);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CListOnePropery::setParameters()
{
    for (COneProperty* row : m_rows)
        row->SetProperty();
}

void CListOnePropery::inicWidget()
{
    for (COneProperty* row : m_rows)
        row->inicWidget();
}

void CListOnePropery::refreshParameters()
{
    for (COneProperty* row : m_rows)
        row->RefreshProperty();
}

void CListOnePropery::checkParameters(stateChangeProperty& total)
{
    // Each row gets a fresh state, so one that clears its flag, as CEditTypeShow does, cannot wipe
    // another row's change.
    for (COneProperty* row : m_rows) {
        QVariant value;
        stateChangeProperty local;
        if (row->index() != -1 && m_work)
            value = m_work->GetPropertyItem(row->group(), row->index());
        row->changeValue(value, local);
        total.changed = total.changed || local.changed;
        total.linesChanged = total.linesChanged || local.linesChanged;
    }
}
