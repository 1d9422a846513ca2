#pragma once

#include <QString>

#include <memory>

namespace instruments {
class Item;
}

namespace IdsModule {

// The words the trade forms use for one instrument and its commission; the member depends on the
// kind of instrument. Made for one text and dropped afterwards.
class InstrumentFormHelper
{
public:
    // Currency pairs (type 1), resources (type 2), and a helper of null texts for anything else.
    static std::shared_ptr<InstrumentFormHelper> Create(const instruments::Item* instrument);

    explicit InstrumentFormHelper(const instruments::Item* instrument);
    virtual ~InstrumentFormHelper() = default;

    // `rises`: the rate goes up.
    virtual QString GetWizardFormDealDetailedDescription(bool rises) const = 0;
    virtual QString GetWizardFormCommission() const;
    virtual QString GetBaseMakingDealFormCommission() const;
    // `noCommission`: the operation carries none, the amount reads 0.
    virtual QString GetDealConfirmationFormCommission(bool noCommission) const;
    virtual QString GetWizardFormInstrumentName() const = 0;
    virtual QString GetWizardFormInstrumentAlias() const = 0;
    virtual QString GetCommissionInstrumentName() const = 0;
    virtual QString GetWizardFormCommissionPerTitle() const = 0;
    virtual QString GetBaseMakingDealFormCommissionPattern() const = 0;
    virtual QString GetDealConfirmationFormCommissionPerTitle() const = 0;

    const instruments::Item* GetInstrument() const { return m_instrument; }

protected:
    static QString Text(const char* key);
    // Rounded to cents, with 2 decimals.
    static QString AmountText(double amount);
    static QString StepText(long long step);

private:
    // Amount, title, step lot and instrument name, joined by blanks.
    QString CommissionLine(double amount, const QString& title) const;

    const instruments::Item* m_instrument;
};

} // namespace IdsModule
