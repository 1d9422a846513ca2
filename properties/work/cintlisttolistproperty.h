/*
 * Declares a row that maps list positions to arbitrary integer codes.
 */
#pragma once

#include "properties/work/coneproperty.h"

#include <QStringList>

#include <vector>

// A code chosen from a list: entry p stands for codes[p].
class CIntListToListProperty : public COneProperty
{
public:
    CIntListToListProperty(CPropertyWork* work, int id, int group, bool report, QStringList& entries,
        int* codes, int codeCount, int* value, QString name, QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

    // Answers a position, not a text: 0 when the code is unknown or no variable is bound, the same
    // as for the first entry.
    int getStrForCode() const;

private:
    QStringList m_entries;
    std::vector<int> m_codes;
    int* m_value;
};
