#pragma once

#include "api/datapointrecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/frontend/positions/positionmodelproperties.h"
#include "modules/dealing/protocol/cpositionnlf.h"

#include <QPointer>

#include <memory>

class CIdsObject;
namespace instruments {
class Item;
}

namespace Model {

class PositionDescriptionModel;
class ProcessingForm;

// The deal in one instrument that a trade form shows: the instrument, the account's position in
// it, the entered lot, the price, the limits with their minimums and the market range. It keeps
// its own copy of the position and finds it again by instrument id when the list changes.
class Position : public PositionModelProperties
{
    Q_OBJECT
    // The largest limits whose order price stays above zero: a limit beyond them is never reached.
    Q_PROPERTY(double maxProfitLimit READ maxProfitLimit NOTIFY maxLimitsChanged)
    Q_PROPERTY(double maxLossLimit READ maxLossLimit NOTIFY maxLimitsChanged)
public:
    enum LimitType { LossLimit = 0, ProfitLimit = 1 };

    // The model of the position, else of the instrument, else of the session's first instrument.
    static Position* Create(
        const CPositionNlf* position, const instruments::Item* instrument, const CIdsObject* session);

    Position(const CPositionNlf* position, const CIdsObject* session);
    ~Position() override;

    const instruments::Item* GetCurrentInstrument() const { return m_instrument; }
    PositionDescriptionModel* GetDescriptionModel() const { return m_description.get(); }
    // The model's copy of the position; null without one.
    const CPositionNlf* GetPosition() const { return m_hasPosition ? &m_position : nullptr; }
    DealDirections GetInitialDealDirection() const;
    void SetInstrument(const instruments::Item* instrument);
    // The description takes the adapter over.
    void SetProcessingForm(ProcessingForm* form);

    void Update();
    void UpdateInfoByPrice(double price);
    double GetMinimalLimit(long long lot) const;
    double GetMinimalLimitByType(LimitType type, double plValue) const;
    virtual double GetDefaultLimitValue(LimitType type);
    void UpdateLossLimit();
    void UpdateProfitLimit();
    void SetLimits();
    void SetMarketRanges();
    void UpdatePositionInfo();
    void UpdatePositionInstrumentInfo();
    void ConnectInstrument();
    void DisconnectInstrument();
    double UpdateReturnComission(bool usePl, double plValue);
    void UpdatePlAndReturnCommission(double plValue);
    void UpdateInstrumentReadyState(const coreCalcDpa& quote);
    double maxProfitLimit() const { return m_maxProfitLimit; }
    double maxLossLimit() const { return m_maxLossLimit; }
    // The largest amount the position of the form, worked out at `price`, can gain (`sign` 1) or
    // lose (-1) with its order price at least one price unit; the inputs' top when nothing bounds it.
    double GetMaximalLimit(int sign, double price) const;

signals:
    void positionInstrumentChanged();
    void maxLimitsChanged();

public slots:
    QString HightlightUSD(QString string);
    QString RoundLotValue(QString lotValue);
    QString GetReturnCommission(long long lotValue, QString dealDirection, double plValue);

private slots:
    void QuoteChanged(const coreCalcDpa& quote);
    void BaseQuoteChanged(const coreCalcDpa& quote);
    void CrossQuoteChanged(const coreCalcDpa& quote);
    void OnLotValueChanged();
    void OnPositionsUpdated();

private:
    void TakePosition(const CPositionNlf* position);
    // The copy again from the session's list; false when the position is gone.
    bool RefreshPosition();

    std::unique_ptr<PositionDescriptionModel> m_description;
    bool m_hasPosition = false;
    CPositionNlf m_position;
    const instruments::Item* m_instrument = nullptr;
    QPointer<const instruments::Item> m_connected[3];
    double m_maxProfitLimit = 0;
    double m_maxLossLimit = 0;
};

} // namespace Model
