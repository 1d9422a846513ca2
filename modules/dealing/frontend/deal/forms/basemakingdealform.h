#pragma once

#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/deal/properties/idslimit.h"
#include "modules/dealing/frontend/deal/forms/basedealform.h"

namespace instruments {
class Item;
}
namespace Model {
class DealCommissionModel;
class LotQuickSelectionListModel;
} // namespace Model

namespace Gui {

// A form in which the user picks a direction and a lot and sends a new deal: it keeps the lot
// range, finds the largest lot the account may trade, turns the position model's lot and limits
// into the deal record and describes the resulting position.
class BaseMakingDealForm : public BaseDealForm, public IdsModule::DealInfoDeliverer
{
    Q_OBJECT
    Q_PROPERTY(
        DealDirection dealDirection READ dealDirection WRITE setDealDirection NOTIFY dealDirectionChanged)
    Q_PROPERTY(
        long long minimalLotValue READ minimalLotValue WRITE setMinimalLotValue NOTIFY minimalLotValueChanged)
    Q_PROPERTY(
        long long maximalLotValue READ maximalLotValue WRITE setMaximalLotValue NOTIFY maximalLotValueChanged)
public:
    enum DealDirection { Unknown = 0, Buy = 1, Sell = 2 };
    Q_ENUM(DealDirection)

    // The inputs of the largest-lot rule.
    struct MaxLotCalculationInfo
    {
        double maxLotForAvailableMargin = 0;
        double maxLotPerDeal = 0;
        double maxLot = 0;
        double initialLot = 0;
        double depositPerCommission = 0;
        double absoluteInitialLot = 0;
        DealDirections initialDealDirection = DealUnknown;
        DealDirections dealDirection = DealUnknown;
    };

    // The kinds GetResultDealType answers.
    enum ResultDealType {
        ResultNone = 0,
        ResultClose = 1,
        ResultIncrease = 2,
        ResultDecrease = 3,
        ResultReversal = 4
    };

    BaseMakingDealForm(CIdsObject* session, ExInstantClient* instant, ExQuoteRequestClient* quote,
        Model::Position* positionModel);

    static DealDirections ConvertToCommonDealDirection(int direction);
    static DealDirection ConvertFromCommonDealDirection(int direction);

    DealDirection dealDirection() const { return m_direction; }
    long long minimalLotValue() const { return m_minimal; }
    long long maximalLotValue() const { return m_maximal; }

    // The largest lot the free margin allows for the current instrument and direction.
    double GetMaxDealLotForAvailableMargin() const override;
    double GetBasePrice() const override;
    const IdsModule::LotInfoDeliverer* GetLotInfoDeliverer() const override;

    const instruments::Item* GetCurrentInstrument() const;
    long long GetMinLotValue() const;
    long long GetMaxLotValue() const;
    long long GetInitialLot() const;
    // The lot to send: at least one lot step, negative for a sell.
    long long GetWorkLotValue() const;
    // The work lot in whole lots.
    double GetWorkLot() const;
    double GetMaxLot(double maxLotForMargin) const;
    // The largest lot by the rule of these inputs.
    virtual double GetMaxLot(const MaxLotCalculationInfo& info) const;
    long long CorrectDefaultLotValue(long long lot) const;
    static void FillLimitData(idsLimit& limit, bool withoutLimit, double value);
    void GetLimitDataDigit(idsLimit& profit, idsLimit& loss) const;

    // (existing direction, new direction, existing lot, new lot).
    static int GetResultDealType(
        DealDirections existing, DealDirections deal, long long lot, long long newLot);
    static int GetResultDealType(
        const QString& existing, const QString& deal, long long lot, long long newLot);
    QString GetResultDealHint(
        DealDirections existing, DealDirections deal, long long lot, long long newLot) const;
    QString GetResultDealDescription(
        DealDirections existing, DealDirections deal, long long lot, long long newLot) const;
    QString GetDealButtonTitle(
        DealDirections existing, DealDirections deal, long long lot, long long newLot) const;
    bool GetIsDealWillBeClosed(
        DealDirections existing, DealDirections deal, long long lot, long long newLot) const;
    void UpdateCommissionPerThousandLabel();

    Model::DealCommissionModel* GetCommissionModel() const { return m_commission; }
    void SetLotQuickSelection(Model::LotQuickSelectionListModel* model) { m_lotQuickSelection = model; }
    Model::LotQuickSelectionListModel* GetLotQuickSelection() const { return m_lotQuickSelection; }
    int GetStoredOperationType() const { return m_operation; }

signals:
    void dealDirectionChanged();
    void minimalLotValueChanged();
    void maximalLotValueChanged();
    // After every new lot range, changed or not.
    void UpdateMinMaxLotValues(long long minimal, long long maximal);

public slots:
    void setDealDirection(Gui::BaseMakingDealForm::DealDirection direction);
    void setMinimalLotValue(long long value);
    void setMaximalLotValue(long long value);
    int GetInitialDealDirection() const;
    void OnChangeIdsQuote(const instruments::Item* item);
    void OnDealDirectionChanged();
    void UpdateMinMaxLotValues();

protected slots:
    void OnUserInfoWasUpdated() override;

protected:
    bool StartInstantProcess() override;
    bool StartQuoteRequestProcess() override;
    void UpdateCommissionOnPriceReceived() override;
    bool IsRejectOnFormAction(int subCode) const override;

    virtual int GetMarketRangeWindow() const;
    virtual void SetOperationType(const instruments::Item* instrument);
    virtual int GetOperationType(const instruments::Item* instrument) const;

private:
    // The largest-lot inputs, with `maxLotForMargin` as the margin's share.
    MaxLotCalculationInfo MaxLotInfo(double maxLotForMargin) const;
    static QString Text(const char* key);

    DealDirection m_direction = Unknown;
    long long m_minimal = 0;
    long long m_maximal = 0;
    int m_operation = 5;
    Model::DealCommissionModel* m_commission;
    Model::LotQuickSelectionListModel* m_lotQuickSelection = nullptr;
};

} // namespace Gui
