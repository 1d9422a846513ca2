#pragma once

#include "api/dealingrecords.h"
#include "services/instruments/storage/commoninstrument.h"

namespace Common {

// An instrument of the dealing desk: its dealing record and its series key.
class DealingInstrument : public CommonInstrument
{
    Q_OBJECT
public:
    DealingInstrument(int id, const zqdInstrum& record, const coreNameInstrument& name);

    int Precision() const override { return m_record.precision; }
    QString Type() const override;
    QString GetIdentifier() const override;
    QString GetAlias() const override;
    QString LeftName() const override;
    QString RightName() const override;
    qint64 MinLot() const override { return m_record.minLot; }
    qint64 MaxLot() const override { return m_record.maxLot; }
    qint64 MaxLotDeal() const override { return m_record.maxLotDeal; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }
    std::vector<long long> GenerateLots() const override;
    // The dealing record is kept as it came: nothing to refresh.
    void UpdateInformation() override { }

private:
    zqdInstrum m_record;
    coreNameInstrument m_name;
};

} // namespace Common
