/*
 * Declares the widget that joins the QML cards to the trade table module. QML sees the property
 * and the public slots, while C++ code uses the plain methods to set states, quote mode and lots.
 * Cards live in the list model; the table itself remembers only the quote mode, the deal state and
 * whether instruments may be added.
 */
#pragma once

#include "modules/tradetable/cards/item.h"

#include <QPoint>
#include <QQuickWidget>

namespace Common {
class CommonInstrument;
}
namespace Model {
class ComboBoxModel;
class ComboBoxMenuModel;
class ZQComboBoxModel;
} // namespace Model
namespace model {
class List;
}
class QQmlContext;
class TradeTableContext;

namespace components {

// One trade table window component: the QML grid of cards in the host widget of the shell.
class Table : public QQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(bool isAddInstrumentEnabled READ isAddInstrumentEnabled WRITE setIsAddInstrumentEnabled NOTIFY
            isAddInstrumentEnabledChanged)
public:
    // The second widget (the host's tool bar) is not used.
    Table(TradeTableContext& context, QWidget* host, QWidget* second);
    ~Table() override;

    model::List* List() const { return m_list; }

    void AppendToModelList(int row, const Common::CommonInstrument* instrument);
    void AppendToModelList(const Common::CommonInstrument* instrument);
    void RemoveFromModelList(const Common::CommonInstrument* instrument);
    model::Item* GetTableItemModel(const QString& identifier) const;
    void SetProcessState(model::Item::ProcessStates state);
    void UpdateDealState();
    void SetQuoteMode(int mode);
    // Mode 1 alone is instant; mode 0 is request for quote.
    bool IsInstantMode() const { return m_quoteMode == 1; }
    int QuoteMode() const { return m_quoteMode; }
    accounts::DealProcess DealState() const { return m_dealState; }
    void UpdateDefaultLotValue();
    void UpdateInstrumentsComboBox();
    void OnLevelChanged(int oldLevel, int newLevel);
    bool isAddInstrumentEnabled() const { return m_isAddInstrumentEnabled; }

signals:
    void isAddInstrumentEnabledChanged();
    void instrumentsUpdated();

public slots:
    QPoint MapToGlobal(int x, int y) const;
    void AddInstrument(const QString& instrumentName);
    bool IsExistInstrument(const QString& instrumentName) const;
    Model::ComboBoxModel* GetLotsComboBoxModel(int index) const;
    void setIsAddInstrumentEnabled(bool enabled);

private:
    static void RegisterTypes();

    // Held by reference, so the context must outlive the table.
    TradeTableContext& m_module;
    QQmlContext* m_context;
    // Child of the table, like m_instruments.
    model::List* m_list;
    // Child of the host, so the table never deletes it.
    Model::ComboBoxMenuModel* m_menuModel;
    // Starts as allowed, so a first UpdateDealState() that finds the same state does nothing.
    accounts::DealProcess m_dealState = accounts::DealAllowed;
    int m_quoteMode = 1;
    Model::ZQComboBoxModel* m_instruments;
    bool m_isAddInstrumentEnabled = true;
};

} // namespace components
