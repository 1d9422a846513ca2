#pragma once

#include "modules/dealing/frontend/deal/forms/basemakingdealform.h"

namespace Model {
class SliderDivisionsModel;
inline namespace Dealing {
class InstrumentsListModel;
}
} // namespace Model

namespace Gui {

// The step-by-step road to a new position: forecast, size on the lot slider, take profit, stop
// loss and a summary that places the deal through the same clients as the deal form. Instant
// deals always go with a market range of 5.
class FormDealWizard : public BaseMakingDealForm
{
    Q_OBJECT
    Q_PROPERTY(QString dealDirectionName READ dealDirectionName WRITE setDealDirectionName NOTIFY
            dealDirectionNameChanged)
    Q_PROPERTY(QString dealDetailedDescription READ dealDetailedDescription WRITE setDealDetailedDescription
            NOTIFY dealDetailedDescriptionChanged)
    Q_PROPERTY(
        QString instrumentName READ instrumentName WRITE setInstrumentName NOTIFY instrumentNameChanged)
    Q_PROPERTY(
        QString instrumentAlias READ instrumentAlias WRITE setInstrumentAlias NOTIFY instrumentAliasChanged)
    // Why an instrument the user looks at is not offered: it has a position; empty otherwise.
    Q_PROPERTY(QString heldPositionNote READ heldPositionNote NOTIFY heldPositionNoteChanged)
public:
    FormDealWizard(CIdsObject* session, const instruments::Item* instrument, ExInstantClient* instant,
        ExQuoteRequestClient* quote);

    QString dealDirectionName() const { return m_directionName; }
    QString dealDetailedDescription() const { return m_detailedDescription; }
    QString instrumentName() const { return m_instrumentName; }
    QString instrumentAlias() const { return m_instrumentAlias; }
    void setDealDirectionName(const QString& value);
    void setDealDetailedDescription(const QString& value);
    void setInstrumentName(const QString& value);
    void setInstrumentAlias(const QString& value);

    QString heldPositionNote() const { return m_heldNote; }
    // The chart's instrument, which has a position the wizard does not offer; null for none.
    void SetHeldInstrument(const instruments::Item* held);

    Model::InstrumentsListModel* GetInstrumentsModel() const { return m_instruments; }
    Model::SliderDivisionsModel* GetSliderDivisionsModel() const { return m_slider; }

signals:
    void dealDirectionNameChanged();
    void dealDetailedDescriptionChanged();
    void instrumentNameChanged();
    void instrumentAliasChanged();
    void heldPositionNoteChanged();

public slots:
    QString GetProfitLimitWizardDescription() const;
    QString GetLossLimitWizardDescription() const;
    QString GetCommissionWizardDescription() const;
    bool HasDefaultLotValue() const;
    long long GetDefaultLotValue() const;
    // The position model's lot rounded to the instrument's lot step.
    void UpdateLotValue();
    // Why the typed size cannot be dealt as it stands, empty when it can: not a whole multiple of
    // the instrument's lot step, or outside the bounds.
    QString GetLotWarning(QString text, long long minimal, long long maximal) const;
    void OnCurrentInstrumentChanged(const QString& alias);
    void OnDealDirectionChanged();

protected:
    int GetMarketRangeWindow() const override;

private:
    void UpdateInstrumentName();
    void UpdadeDealDetailedDescription();

    QString m_directionName;
    QString m_detailedDescription;
    QString m_instrumentName;
    QString m_instrumentAlias;
    QString m_heldNote;
    Model::InstrumentsListModel* m_instruments = nullptr;
    Model::SliderDivisionsModel* m_slider = nullptr;
};

} // namespace Gui
