#pragma once

#include "modules/quotes/module/tablecomponentinterface.h"

#include <QPointer>

#include <memory>
#include <vector>

class QStringListModel;

namespace Gui {
class BaseTable;
}

namespace model {
class Item;
}

namespace components {

// The frame of one quotes table: the table view in the host's window and its rows, one per
// instrument, shown by identifier. The columns, delegates, tool bar and desktop state come with
// the table's view; until then the desktop node stays empty.
class Table : public virtual QuotesModule::TableComponentInterface
{
public:
    Table(QWidget* parent, QWidget* toolbar);
    ~Table() override;

    void RemoveFromModelList(const Common::CommonInstrument* instrument) override;
    void AppendToModelList(const Common::CommonInstrument* instrument) override;
    void AppendToModelList(int row, const Common::CommonInstrument* instrument) override;
    void SetCurrentInstrument(const QString& identifier) override;
    void Serialize(CXMLWorkData& node) override;
    void Deserialize(CXMLWorkData& node) override;
    QWidget* GetWidget() override;

    const std::vector<std::unique_ptr<model::Item>>& Rows() const { return m_rows; }
    // The row made current, -1 for none.
    int CurrentRow() const;
    bool IsColumnHidden(int column) const;

private:
    void ShowRows();

    QPointer<Gui::BaseTable> m_view;
    QPointer<QWidget> m_toolbar;
    std::unique_ptr<QStringListModel> m_names;
    std::vector<std::unique_ptr<model::Item>> m_rows;
};

} // namespace components
