#pragma once

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodelproperties.h"

#include <memory>

class CIdsObject;
class CPositionNlf;

namespace Model {

class Position;
class PositionModelHelper;
class ProcessingForm;

// The finished texts a trade form shows about its position and the deal being entered, and the
// checks of the entered lot. The texts built from prices and results stay as they are while
// the attached form is busy with a request.
class PositionDescriptionModel : public PositionDescriptionModelProperties
{
    Q_OBJECT
public:
    PositionDescriptionModel(const CIdsObject* session, Position* position);
    ~PositionDescriptionModel() override;

    void SetPosition(const CPositionNlf* position, bool tradeImpossible);
    void SetIsPositionExist(bool exists, bool tradeImpossible);
    // Takes the adapter over (null keeps no form); the previous one is deleted.
    void SetProcessingForm(ProcessingForm* form);
    ProcessingForm* GetProcessingForm() const { return m_form.get(); }

    void SetPlValue(double value);
    void SetDealResult(double value);
    void SetTotalCommission(double value);
    void SetIsHaveReturnCommission(bool value);
    double GetTotalCommission() const { return m_totalCommission; }
    bool GetIsHaveReturnCommission() const { return m_hasReturnCommission; }
    void SetInitialLotValue(long long lot) { m_initialLot = lot; }
    void SetInitialDealDirection(DealDirections direction) { m_initialDirection = direction; }

    void Init();
    void UpdatePrice();
    void UpdatePlValue();
    void UpdatePlLabel();
    void UpdateDealResult();
    void UpdateReturnCommission();
    void UpdateResultDealDescription();
    void UpdateResultDealHint();
    void UpdateDealButtonTitle();
    void UpdateIsDealWillBeClosed();
    void UpdateLotValueCorrection();
    void OnSourcePlValueChanged();
    void OnSourceDealResultChanged();
    void OnSourceIsHaveReturnCommissionChanged();
    void OnSourceTotalCommissionChanged();

private slots:
    void OnFormStatusChanged();
    void OnFormDealDirectionChanged();
    void OnFormMinimalLotValueChanged();
    void OnFormMaximalLotValueChanged();
    void OnSourceLotValueChanged();
    void OnSourcePriceChanged();
    void OnReturnCommissionChanged();
    void OnPlLabelPhraseChanged();
    void OnReturnCommissionLabelPhraseChanged();

private:
    bool Idle() const;
    long long EnteredLot() const;

    const CIdsObject* m_session;
    Position* m_positionModel;
    std::unique_ptr<ProcessingForm> m_form;
    std::unique_ptr<PositionModelHelper> m_lotChecker;
    bool m_positionExists = false;
    bool m_tradeImpossible = false;
    long long m_initialLot = 0;
    DealDirections m_initialDirection = DealUnknown;
    long long m_flipMinimumLot = 0;
    bool m_hasReturnCommission = false;
    double m_dealResult = 0;
    double m_resultValue = 0;
    double m_totalCommission = 0;
};

} // namespace Model
