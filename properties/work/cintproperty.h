/*
 * Declares a row over one int, reached through the owner's pointer.
 */
#pragma once

#include "properties/work/coneproperty.h"

class CIntProperty : public COneProperty
{
public:
    CIntProperty(CPropertyWork* work, int id, int group, bool report, int a, int b, int* value, QString name,
        QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

private:
    /* This and the next member go to the page when the item is added. */
    int m_a;
    int m_b;
    int* m_value;
};
