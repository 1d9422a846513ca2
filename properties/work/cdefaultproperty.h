#pragma once

#include "properties/work/coneproperty.h"

// The "set as default" tick: ticked by the user, it resets itself and tells the creator.
class CDefaultProperty : public COneProperty
{
public:
    CDefaultProperty(CPropertyWork* work, int id, int group, void* target);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

private:
    void* m_target;
};
