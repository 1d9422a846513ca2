#pragma once

#include "properties/work/coneproperty.h"

class CControlLine;
class CPropertyTable;

// The levels of a control line, edited in a level table inside the page's widget item.
class CControlLineProperty : public COneProperty
{
public:
    CControlLineProperty(
        CPropertyWork* work, int id, int group, CControlLine& line, QString name, QString caption);
    ~CControlLineProperty() override;

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    void inicWidget() override;
    int RefreshProperty() override;

    void ReInicWidget() { m_table = nullptr; }
    CPropertyTable* table() const { return m_table; }

private:
    CControlLine& m_line;
    CPropertyTable* m_table = nullptr;
};
