#pragma once

#include "properties/work/coneproperty.h"

#include <QStringList>

// A 1-based number chosen from a list: entry p stands for the value p + 1.
class CIntListProperty : public COneProperty
{
public:
    CIntListProperty(CPropertyWork* work, int id, int group, bool report, QStringList& entries, int* value,
        QString name, QString caption, QString extra);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

private:
    int position() const;

    QStringList m_entries;
    int* m_value;
    QString m_extra;
};
