/*
 * Edits the line styles of several data arrays in a CZqLineProp inside the page's widget item. The
 * constructor copies the list of array pointers and adds the item; inicWidget creates the editor
 * once the item has a window, and changeValue then lets it deliver its result.
 */
#include "properties/work/cedittypeshow.h"

#include "properties/linestyle/czqlineprop.h"
#include "properties/work/cpropertywork.h"

#include <QWidget>

#include <cstdlib>
#include <cstring>

CEditTypeShow::CEditTypeShow(CPropertyWork* work, int id, int group, zqDataPointArray** arrays, int count,
    QString name, QString caption)
    : COneProperty(work, id, group, true)
{
    if (arrays && count > 0) {
        m_arrays = static_cast<zqDataPointArray**>(std::malloc(size_t(count) * sizeof(zqDataPointArray*)));
        if (!m_arrays)
            throw "Error memo in CEditTypeShow";
        // Only the pointers are copied, so the caller's list may go, but the arrays themselves
        // must stay.
        std::memcpy(m_arrays, arrays, size_t(count) * sizeof(zqDataPointArray*));
        m_count = count;
    }
    AddProperty(name, caption);
}

CEditTypeShow::~CEditTypeShow()
{
    // The editor was given m_arrays, so it is detached before the list is freed.
    if (m_editor)
        m_editor->setOwner(nullptr);
    std::free(m_arrays);
}

int CEditTypeShow::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyWidget(m_group, name, caption, 205, 142);
    return m_index;
}

void CEditTypeShow::changeValue(QVariant&, stateChangeProperty& state)
{
    if (!m_editor)
        return;
    // The editor writes the styles straight into the arrays; the owner redraws them anyway.
    state.changed = false;
    m_editor->getResult();
}

int CEditTypeShow::RefreshProperty()
{
    if (!m_editor)
        return 1;
    m_editor->refreshData();
    return 0;
}

void CEditTypeShow::inicWidget()
{
    const PROPERTY* item = m_work->getPropertyItem(m_group, m_index);
    if (m_editor || !item || item->kind != PropertyKindWidget || !item->value)
        return;
    const auto* block = static_cast<const PROPERTY_WIDGET_VALUE*>(item->value);
    QWidget* container = block->window;
    if (!container)
        return;
    CZqLineProp* editor = nullptr;
    try {
        editor = new CZqLineProp(this, m_arrays, m_count, container, nullptr, Qt::WindowFlags());
        editor->resize(block->width, block->height);
        editor->show();
    } catch (...) {
        // An editor that fails after its construction is detached, then deleted; m_editor stays
        // null and a later call can build again.
        if (editor)
            editor->setOwner(nullptr);
        delete editor;
        return;
    }
    m_editor = editor;
}
