#pragma once

#include "api/instrumentsmanagerrecords.h"

#include <QString>

namespace Core {

// One instrument of the core's list: the dealing record as delivered and its series key.
class DealingInstrument : public Common::InstrumentInfo
{
public:
    explicit DealingInstrument(const zqdInstrum& record);

    int GetInstrumentId() const override { return m_record.id; }
    zqdInstrum GetDealingInfo() const override { return m_record; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }

    const QString& GetIdentifier() const { return m_identifier; }
    bool IsEqual(const QString& identifier) const { return m_identifier == identifier; }
    bool IsEqualTo(const DealingInstrument* other) const { return other == this; }
    bool IsEqualToData(const coreNameInstrument& name) const;

private:
    zqdInstrum m_record;
    coreNameInstrument m_name;
    QString m_identifier;
};

} // namespace Core
