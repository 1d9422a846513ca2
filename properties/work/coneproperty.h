#pragma once

#include "properties/work/statechangeproperty.h"

#include <QString>
#include <QVariant>

class CPropertyWork;

// One editor row: ties one page item to one variable of the page's owner. Each subclass adds
// its item from its own constructor.
class COneProperty
{
public:
    COneProperty(CPropertyWork* work, int id, int group, bool report);
    COneProperty(const COneProperty&) = delete;
    COneProperty& operator=(const COneProperty&) = delete;
    virtual ~COneProperty();

    virtual void changeValue(QVariant& value, stateChangeProperty& state) = 0;
    virtual int AddProperty(QString name, QString caption) = 0;
    // Both answer 0, or 1 when the row has no item or nothing bound to push.
    virtual int SetProperty() = 0;
    virtual void inicWidget() { }
    virtual int RefreshProperty() = 0;

    int group() const { return m_group; }
    int id() const { return m_id; }
    int index() const { return m_index; }
    bool report() const { return m_report; }

protected:
    CPropertyWork* m_work;
    int m_group;
    int m_id;
    int m_index = -1;
    bool m_report;
};
