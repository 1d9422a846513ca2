/*
 * Keeps the panel's titles as a flat model, the latest appended at row 0, and remembers the
 * selected title by content rather than by row. A click goes through m_action to
 * NotifyAboutSelection, which stores the title and emits ItemNewsClicked; SelectItem and
 * UpdateSelected work the other way and move the view with currentIndexChangedByModule. Rows are
 * Item objects parented to the widget that is the model's own parent, so AppendItem adds nothing
 * without one.
 */
#include "modules/newsviewer/model/list.h"

#include "modules/newsviewer/model/item.h"
#include "modules/newsviewer/model/selectionactiondisabler.h"
#include "modules/newsviewer/model/sendeventselectionaction.h"

#include <QWidget>

#include <cstring>

namespace Model {

List::List(QObject* parent)
    : QAbstractListModel(parent)
    , m_action(std::make_unique<FinanceViewer::SendEventSelectionAction>(
          [this](int row) { NotifyAboutSelection(row); }))
{
    // Item::IsEqualTo compares whole records, so every byte needs a defined value.
    std::memset(static_cast<void*>(&m_selected), 0, sizeof m_selected);
}

// The items belong to the widget.
List::~List() = default;

int List::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant List::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsValidRow(index.row()))
        return {};
    const Item* row = m_items.at(index.row());
    switch (role) {
    case DescriptionRole:
        return row->description();
    case DateTimeRole:
        return row->dateTime();
    default:
        return {};
    }
}

QHash<int, QByteArray> List::roleNames() const
{
    return { { DescriptionRole, "description" }, { DateTimeRole, "dateTime" } };
}

Item* List::item(int row) const
{
    return IsValidRow(row) ? m_items.at(row) : nullptr;
}

int List::GetItemHeight(int row) const
{
    return IsValidRow(row) ? m_items.at(row)->itemHeight() : 0;
}

bool List::SetItemHeight(int row, int height)
{
    if (!IsValidRow(row))
        return false;
    m_items.at(row)->setItemHeight(height);
    return true;
}

void List::ItemClicked(int row)
{
    // Goes through the action, which SelectItem covers with a disabler, instead of calling
    // NotifyAboutSelection directly.
    m_action->DoAction(row);
}

void List::ItemDoubleClick(int row)
{
    if (IsValidRow(row))
        emit ShowNewsBodyClicked(
            m_items.at(row)->GetNewsTitleData(), time_t(m_items.at(row)->GetCandleTime()));
}

void List::NotifyAboutSelection(int row)
{
    if (!IsValidRow(row))
        return;
    m_selected = m_items.at(row)->GetNewsTitleData();
    emit ItemNewsClicked(m_selected, time_t(m_items.at(row)->GetCandleTime()));
}

void List::SetBigTimeframe(bool bigTimeframe)
{
    if (bigTimeframe == m_bigTimeframe)
        return;
    m_bigTimeframe = bigTimeframe;
    emit TimeframeChanged();
}

void List::AppendItem(const TNewsTitleData& title, long candleTime, const QColor& colour)
{
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget)
        return;
    // The notice of a coarse period stands alone.
    if (title.id == -1 && !m_items.isEmpty())
        return;
    // The view keeps its current row on its headline as the rows move down; the choice is not
    // announced again, so the chart stays where it is until the user chooses a row.
    auto* row = new Item(title, candleTime, colour, widget);
    connect(row, &Item::dataChanged, this, &List::handleItemChange);
    // Appending A, B, C gives the rows C, B, A, so the row cut when the list is overfull is the
    // one appended first.
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(row);
    endInsertRows();
    DeleteLastOverfullNews();
}

void List::DeleteLastOverfullNews()
{
    // At most one row is cut, which is enough because AppendItem adds one at a time: of kMaxRows +
    // 1 rows, the one at index kMaxRows goes.
    const int count = int(m_items.size());
    if (count <= kMaxRows)
        return;
    Item* last = m_items.last();
    // The view is told to drop its current row while that row still exists.
    if (last->IsEqualTo(m_selected))
        emit currentIndexChangedByModule(-1);
    beginRemoveRows(QModelIndex(), count - 1, count - 1);
    m_items.removeLast();
    endRemoveRows();
    last->DeleteLater();
}

void List::SelectItem(const std::vector<TNewsTitleData>& titles)
{
    if (titles.empty())
        return;
    // Lives to the end of the function, so it covers the emit below.
    FinanceViewer::SelectionActionDisabler disabler(m_action);
    const auto it = GetModelIteratorByTitle(titles.front());
    // Stored even when no row matches, so UpdateSelected can find the title once it is listed.
    m_selected = titles.front();
    emit currentIndexChangedByModule(it == m_items.cend() ? -1 : int(it - m_items.cbegin()));
}

void List::UpdateSelected()
{
    if (!GetItemByTitle(m_selected)) {
        emit currentIndexChangedByModule(-1);
        return;
    }
    SelectItem({ m_selected });
}

Item* List::GetItemByTitle(const TNewsTitleData& title) const
{
    const auto it = GetModelIteratorByTitle(title);
    return it == m_items.cend() ? nullptr : *it;
}

QList<Item*>::const_iterator List::GetModelIteratorByTitle(const TNewsTitleData& title) const
{
    return std::find_if(
        m_items.cbegin(), m_items.cend(), [&title](const Item* row) { return row->IsEqualTo(title); });
}

void List::Clear()
{
    // m_selected is kept, so UpdateSelected can restore the choice after a refill.
    emit currentIndexChangedByModule(-1);
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    EraseList();
    endRemoveRows();
}

void List::EraseList()
{
    const QList<Item*> items = m_items;
    // The member is emptied before the rows are destroyed, so nothing run by their destruction
    // finds a dead pointer in it. Unlike DeleteLater this deletes at once: pointers got from
    // item() are invalid afterwards.
    m_items.clear();
    qDeleteAll(items);
}

void List::handleItemChange()
{
    // AppendItem connects this slot to its Items, which is what makes the cast of sender() valid.
    // A row already taken out of the list gives -1 and is ignored.
    const int row = int(m_items.indexOf(static_cast<Item*>(sender())));
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Model
