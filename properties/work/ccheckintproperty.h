#pragma once

#include "properties/work/coneproperty.h"

// A tick box over an integer that holds one of two codes.
class CCheckIntProperty : public COneProperty
{
public:
    CCheckIntProperty(CPropertyWork* work, int id, int group, bool report, int* value, int on, int off,
        QString name, QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

    bool getBoolValue() const { return m_value && *m_value == m_on; }

private:
    int* m_value;
    int m_on;
    int m_off;
};
