#pragma once

#include "properties/work/coneproperty.h"

struct zqDataPointArray;
class CZqLineProp;

// The line styles of a set of data point arrays, edited in a line-style editor inside the
// page's widget item.
class CEditTypeShow : public COneProperty
{
public:
    CEditTypeShow(CPropertyWork* work, int id, int group, zqDataPointArray** arrays, int count, QString name,
        QString caption);
    ~CEditTypeShow() override;

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override { return 0; }
    void inicWidget() override;
    int RefreshProperty() override;

    void ReInicWidget() { m_editor = nullptr; }
    CZqLineProp* editor() const { return m_editor; }

private:
    zqDataPointArray** m_arrays = nullptr;
    int m_count = 0;
    CZqLineProp* m_editor = nullptr;
};
