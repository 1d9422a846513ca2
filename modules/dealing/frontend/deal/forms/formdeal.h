#pragma once

#include "modules/dealing/frontend/deal/forms/basemakingdealform.h"

namespace Model {
class InstrumentQuickSelectionListModel;
inline namespace Dealing {
class InstrumentsListModel;
}
} // namespace Model

namespace Gui {

// The ordinary deal form: instrument, direction, lot, limits and market range. On an instrument
// with a position it starts against it, so the same form closes, reduces, increases or
// reverses the position.
class FormDeal : public BaseMakingDealForm
{
    Q_OBJECT
public:
    // A new deal, or the deal already running in one of the clients.
    FormDeal(CIdsObject* session, const instruments::Item* instrument, ExInstantClient* instant,
        ExQuoteRequestClient* quote);
    // A deal filled from parameters another module handed over.
    FormDeal(CIdsObject* session, const instruments::Item* instrument, const Deal::Properties& data,
        ExInstantClient* instant, ExQuoteRequestClient* quote);

    Model::InstrumentsListModel* GetInstrumentsModel() const { return m_instruments; }
    Model::InstrumentQuickSelectionListModel* GetInstrumentQuickSelection() const
    {
        return m_instrumentQuickSelection;
    }

    // The form status of an instant client's extended state, or `current` when it maps to none.
    static Status InstantStateToStatus(int state, Status current);
    // The form status of a request-for-quote client's state, or `current` when it maps to none.
    static Status QuoteStateToStatus(int state, Status current);

signals:
    void selectLotValueInput();

public slots:
    void OnlineSupportClicked();

protected slots:
    void OnUserInfoWasUpdated() override;
    void OnMakeDealStarted(const Deal::Properties& data) override;
    void OnPriceRequestStarted(const Deal::Properties& data) override;
    void OnMakeDealByPriceStarted(const Deal::Properties& data) override;

private slots:
    void OnCurrentInstrumentChanged(const QString& alias);

private:
    void CommonInit();
    void InitForm();
    void InitFormForExistInstantDeal();
    void InitFormForExistQuoteRequestDeal();
    // The running deal of either client, with its price for a request for quote.
    void InitFormForExistDeal(const ExBaseClient* client, bool quote);
    void InitFormFromDataForDeal();
    // The direction against a position of this lot.
    void SetDirectionAgainst(long long positionLot);

    const instruments::Item* m_instrument;
    QString m_currentAlias;
    Model::InstrumentsListModel* m_instruments = nullptr;
    Model::InstrumentQuickSelectionListModel* m_instrumentQuickSelection = nullptr;
};

} // namespace Gui
