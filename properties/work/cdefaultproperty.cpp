/*
 * Runs a tick box that clears itself: a tick taken by changeValue is written back as false through
 * SetPropertyMessage, which also notifies the callback. Name and caption are the same translated
 * text.
 */
#include "properties/work/cdefaultproperty.h"

#include "properties/propertytranslate.h"
#include "properties/work/cpropertywork.h"

CDefaultProperty::CDefaultProperty(CPropertyWork* work, int id, int group, void* target)
    : COneProperty(work, id, group, false)
    , m_target(target)
{
    const QString text = Properties::Translate("C0035SetAsDef");
    AddProperty(text, text);
}

int CDefaultProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyBoolItem(m_group, name, caption, false);
    return m_index;
}

void CDefaultProperty::changeValue(QVariant& value, stateChangeProperty&)
{
    // m_target is only tested for null; without one the tick stays as it is.
    if (value.toBool() && m_target)
        SetProperty();
}

int CDefaultProperty::SetProperty()
{
    m_work->SetPropertyMessage(m_group, m_index, QVariant(false));
    return 0;
}

int CDefaultProperty::RefreshProperty()
{
    PROPERTY_PAGE header = m_work->page();
    PROPERTY* item = m_work->SetProperty(m_group, m_index, QVariant(false));
    m_work->notifyChanged(&header, item);
    return 0;
}
