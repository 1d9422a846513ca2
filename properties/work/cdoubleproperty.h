/*
 * Declares a row over one double. The pointer is kept, not the number, so the variable must
 * outlive the row.
 */
#pragma once

#include "properties/work/coneproperty.h"

class CDoubleProperty : public COneProperty
{
public:
    CDoubleProperty(
        CPropertyWork* work, int id, int group, bool report, double* value, QString name, QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

private:
    double* m_value;
};
