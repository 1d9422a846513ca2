#pragma once

#include "modules/dealing/api/dealingrecords.h"

#include <QObject>
#include <QString>

namespace Model {

// What a position description needs of the form that shows it: whether the form waits for the
// server, and, in the forms that make a deal, the chosen direction, the lot range and the texts of
// the resulting position. Lots are (existing position's direction, existing lot, new lot).
class ProcessingForm : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool IsNotProcessingStatus() const = 0;
    // After a status change the description recalculates its values.
    virtual bool IsNeedUpdateProperties() const = 0;
    virtual QString GetResultDealDescription(
        DealDirections direction, long long lot, long long newLot) const = 0;
    virtual QString GetResultDealHint(DealDirections direction, long long lot, long long newLot) const = 0;
    virtual bool GetIsDealWillBeClosed(DealDirections direction, long long lot, long long newLot) const = 0;
    virtual void UpdateCommissionPerThousandLabel() = 0;
    virtual QString GetDealButtonTitle(DealDirections direction, long long lot, long long newLot) const = 0;
    virtual long long GetMinimalLotValue() const = 0;
    virtual long long GetMaximalLotValue() const = 0;
    virtual DealDirections GetDealDirection() const = 0;

signals:
    void statusChanged();
    void dealDirectionChanged();
    void minimalLotValueChanged();
    void maximalLotValueChanged();
};

} // namespace Model
