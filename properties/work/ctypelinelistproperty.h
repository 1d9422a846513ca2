#pragma once

#include "api/pentypes.h"
#include "properties/work/coneproperty.h"

#include <QStringList>

// A pen style chosen from a list: entry i stands for pen style i (0 no line to 5).
class CTypeLineListProperty : public COneProperty
{
public:
    CTypeLineListProperty(CPropertyWork* work, int id, int group, bool report, QStringList& entries,
        eCoreTypeShowPen* pen, QString name, QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override { return 0; }
    int RefreshProperty() override { return 0; }

private:
    QStringList m_entries;
    eCoreTypeShowPen* m_pen;
};
