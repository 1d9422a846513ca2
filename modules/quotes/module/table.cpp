/*
 * Keeps one row object per appended instrument and mirrors their identifiers into a string list
 * model that the view displays. Each change to the rows ends in ShowRows, which keeps row i of the
 * model equal to row i of m_rows; SetCurrentInstrument relies on that. The host may destroy the
 * view at any time, so code that uses it tests the guarded pointer.
 */
#include "modules/quotes/module/table.h"

#include "common/instruments/storage/commoninstrument.h"
#include "gui/tables/basetable.h"
#include "modules/quotes/rows/item.h"

#include <QStringListModel>

#include <algorithm>

namespace components {

Table::Table(QWidget* parent, QWidget* toolbar)
    : m_view(new Gui::BaseTable(parent))
    , m_toolbar(toolbar)
    , m_names(std::make_unique<QStringListModel>())
{
    // The view does not take ownership of the model. The destructor body deletes the view first,
    // and the model member goes afterwards.
    m_view->setModel(m_names.get());
    m_view->setHeaderHidden(true);
}

// The host may have deleted the view with its window already.
Table::~Table()
{
    delete m_view.data();
}

void Table::RemoveFromModelList(const Common::CommonInstrument* instrument)
{
    // Drops each row of the instrument; when none matches, the model is left alone and the view is
    // not reset.
    const auto end = std::remove_if(m_rows.begin(), m_rows.end(),
        [instrument](const std::unique_ptr<model::Item>& row) { return row->GetInstrument() == instrument; });
    if (end == m_rows.end())
        return;
    m_rows.erase(end, m_rows.end());
    ShowRows();
}

void Table::AppendToModelList(const Common::CommonInstrument* instrument)
{
    AppendToModelList(int(m_rows.size()), instrument);
}

void Table::AppendToModelList(int row, const Common::CommonInstrument* instrument)
{
    if (!instrument)
        return;
    // An index outside the list is pulled to its nearest end: with 3 rows, 9 becomes 3 and
    // appends, and -1 becomes 0.
    const int at = std::clamp(row, 0, int(m_rows.size()));
    m_rows.insert(m_rows.begin() + at, std::make_unique<model::Item>(instrument, nullptr));
    ShowRows();
}

// Selects the first row with this identifier; an unknown identifier leaves the current row as it
// was.
void Table::SetCurrentInstrument(const QString& identifier)
{
    if (!m_view)
        return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->GetInstrument()->GetIdentifier() == identifier) {
            m_view->setCurrentIndex(m_names->index(int(i), 0));
            return;
        }
    }
}

int Table::CurrentRow() const
{
    return m_view && m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
}

bool Table::IsColumnHidden(int column) const
{
    return m_view && m_view->isColumnHidden(column);
}

void Table::Serialize(CXMLWorkData&) { }

void Table::Deserialize(CXMLWorkData&) { }

QWidget* Table::GetWidget()
{
    return m_view.data();
}

void Table::ShowRows()
{
    QStringList names;
    for (const auto& row : m_rows)
        names << row->GetInstrument()->GetIdentifier();
    m_names->setStringList(names);
}

} // namespace components
