#pragma once

#include "api/propertyrecords.h"
#include "properties/work/coneproperty.h"

#include <cstdint>

// A colour of the owner: a single RGB word, or the up and down words of a series.
class CColorProperty : public COneProperty
{
public:
    CColorProperty(
        CPropertyWork* work, int id, int group, bool report, int32_t* colour, QString name, QString caption);
    CColorProperty(CPropertyWork* work, int id, int group, bool report, coreColorPoints* points, QString name,
        QString caption);

    void changeValue(QVariant& value, stateChangeProperty& state) override;
    int AddProperty(QString name, QString caption) override;
    int SetProperty() override;
    int RefreshProperty() override;

private:
    const int32_t* bound() const;
    QColor current() const;

    int32_t* m_colour = nullptr;
    coreColorPoints* m_points = nullptr;
};
